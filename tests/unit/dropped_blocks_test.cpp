// The two blocks of a drop read from their bytes: a well-made block gives
// its names or offsets, and any offset or length that leaves the block
// refuses it before anything outside is read.
#include "folder_tool/rules/dropped_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using folder_tool::ReadFileList;
using folder_tool::ReadIdListOffsets;

void Put32(Bytes& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put16(Bytes& bytes, unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A DROPFILES header: the names at `first`, wide or not.
Bytes FileListHeader(std::uint32_t first, bool wide) {
    Bytes bytes;
    for (const std::uint32_t field : {first, 0u, 0u, 0u, wide ? 1u : 0u}) Put32(bytes, field);
    return bytes;
}

Bytes WideList(std::initializer_list<std::wstring> names) {
    Bytes bytes = FileListHeader(20, true);
    for (const std::wstring& name : names) {
        for (const wchar_t c : name) Put16(bytes, static_cast<unsigned>(c));
        Put16(bytes, 0);
    }
    Put16(bytes, 0);
    return bytes;
}

std::vector<std::wstring> WideNames(const Bytes& bytes) {
    const auto list = ReadFileList(bytes.data(), bytes.size());
    std::vector<std::wstring> names;
    if (!list) return {L"(refused)"};
    for (const auto& span : list->Names) names.push_back(folder_tool::WideName(bytes.data(), span));
    return names;
}

TEST(ReadFileList, GivesTheNamesInOrderOrRefusesWhatLeavesTheBlock) {
    const std::vector<std::wstring> refused = {L"(refused)"};
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::wstring> names;
    };
    Bytes farOffset = WideList({L"C:\\a"});
    farOffset[0] = 0xF0, farOffset[1] = 0xFF, farOffset[2] = 0xFF, farOffset[3] = 0x7F;
    Bytes intoHeader = WideList({L"C:\\a"});
    intoHeader[0] = 4;
    Bytes noFinalNull = WideList({L"C:\\a"});
    noFinalNull.resize(noFinalNull.size() - 2);
    Bytes halfUnit = WideList({L"C:\\a"});
    halfUnit.resize(halfUnit.size() - 1);
    Bytes atTheEnd = FileListHeader(20, true);
    const Case cases[] = {
        {"wide names",
         WideList({L"C:\\w\\報告 書.txt", L"C:\\w\\b", L"D:\\" + std::wstring(300, L'n')}),
         {L"C:\\w\\報告 書.txt", L"C:\\w\\b", L"D:\\" + std::wstring(300, L'n')}},
        {"an empty list", WideList({}), {}},
        {"names past the block", farOffset, refused},
        {"names inside the header", intoHeader, refused},
        {"no null after the last name", noFinalNull, refused},
        {"half a code unit at the end", halfUnit, refused},
        {"names that start at the end", atTheEnd, refused},
        {"four bytes", Bytes{20, 0, 0, 0}, refused},
        {"nothing", Bytes{}, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WideNames(c.bytes), c.names);
    }
}

TEST(ReadFileList, GivesTheSpansOfAnsiNames) {
    Bytes bytes = FileListHeader(20, false);
    for (const char c : std::string("C:\\a\0C:\\bc\0\0", 13)) bytes.push_back(static_cast<std::uint8_t>(c));
    const auto list = ReadFileList(bytes.data(), bytes.size());
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->Wide);
    ASSERT_EQ(list->Names.size(), 2u);
    EXPECT_EQ(list->Names[0].Offset, 20u);
    EXPECT_EQ(list->Names[0].Units, 4u);
    EXPECT_EQ(list->Names[1].Offset, 25u);
    EXPECT_EQ(list->Names[1].Units, 5u);
}

// A CIDA: the count, the offsets, then ID lists; an ID is its 2-byte length
// (itself included) and its bytes; a list ends with a zero length.
struct IdBlock {
    std::vector<std::uint32_t> offsets;  // the folder's first
    Bytes lists;

    Bytes Whole() const {
        Bytes bytes;
        Put32(bytes, static_cast<std::uint32_t>(offsets.size() - 1));
        for (const std::uint32_t offset : offsets) Put32(bytes, offset);
        bytes.insert(bytes.end(), lists.begin(), lists.end());
        return bytes;
    }
};

// Lists start after the count and `entries` offsets.
std::uint32_t ListsAt(std::size_t entries) { return static_cast<std::uint32_t>(4 + 4 * entries); }

TEST(ReadIdListOffsets, WalksEachListWithinTheBlockOrRefusesIt) {
    // The folder: one ID of 4 bytes; the items: one ID of 3 bytes each.
    const Bytes folder = {4, 0, 'f', 'f', 0, 0};
    const Bytes item = {3, 0, 'i', 0, 0};
    IdBlock good{{ListsAt(3), ListsAt(3) + 6, ListsAt(3) + 11}, folder};
    good.lists.insert(good.lists.end(), item.begin(), item.end());
    good.lists.insert(good.lists.end(), item.begin(), item.end());
    const Bytes goodBytes = good.Whole();
    const auto offsets = ReadIdListOffsets(goodBytes.data(), goodBytes.size());
    ASSERT_TRUE(offsets);
    EXPECT_EQ(offsets->Folder, ListsAt(3));
    EXPECT_EQ(offsets->Items, (std::vector<std::size_t>{ListsAt(3) + 6, ListsAt(3) + 11}));

    // The Desktop's own list is only its terminator.
    const Bytes onDesktop = IdBlock{{ListsAt(2), ListsAt(2) + 2}, {0, 0, 3, 0, 'i', 0, 0}}.Whole();
    EXPECT_TRUE(ReadIdListOffsets(onDesktop.data(), onDesktop.size()));

    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes folderAtLastByte = goodBytes;
    folderAtLastByte[4] = static_cast<std::uint8_t>(goodBytes.size() - 1);
    Bytes lengthPastEnd = goodBytes;
    lengthPastEnd[ListsAt(3) + 6] = 0x7F;
    Bytes lengthOne = goodBytes;
    lengthOne[ListsAt(3) + 6] = 1;
    Bytes manyItems = goodBytes;
    manyItems[3] = 0xFF;
    Bytes noTerminator = goodBytes;
    noTerminator.resize(noTerminator.size() - 1);
    const Case cases[] = {
        {"the folder's list at the block's last byte", folderAtLastByte},
        {"an item's ID longer than the rest of the block", lengthPastEnd},
        {"an ID shorter than its own length field", lengthOne},
        {"more items than offsets", manyItems},
        {"the last list without its terminator", noTerminator},
        {"an item's empty list", IdBlock{{ListsAt(2), ListsAt(2) + 6}, {4, 0, 'f', 'f', 0, 0, 0, 0}}.Whole()},
        {"an offset past the block", IdBlock{{ListsAt(2), 0x7FFFFFF0}, folder}.Whole()},
        {"the count alone", Bytes{0, 0, 0, 0}},
        {"nothing", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadIdListOffsets(c.bytes.data(), c.bytes.size()));
    }
}

}  // namespace

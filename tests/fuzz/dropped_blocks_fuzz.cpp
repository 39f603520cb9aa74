// The two blocks of a drop, read from any bytes: nothing outside the block
// is read (AddressSanitizer sees the input's exact size), what is given lies
// inside it, and a block made again from what was read reads the same.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "folder_tool/rules/dropped_blocks.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fuzz::Require;
using namespace folder_tool;

void Put32(Bytes& bytes, std::size_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void CheckFileList(const std::uint8_t* data, std::size_t size) {
    const std::optional<TFileListNames> list = ReadFileList(data, size);
    if (!list) return;
    const std::size_t unit = list->Wide ? 2 : 1;
    Bytes again;
    for (const std::uint32_t field : {20u, 0u, 0u, 0u, list->Wide ? 1u : 0u}) Put32(again, field);
    for (const TFileListNames::TSpan& name : list->Names) {
        Require(name.Units > 0, "no name is empty");
        Require(name.Offset >= 20 && name.Offset <= size && name.Units <= (size - name.Offset) / unit,
                "every name lies inside the block");
        const std::uint8_t* first = data + name.Offset;
        for (std::size_t i = 0; i < name.Units; ++i)
            Require(first[unit * i] != 0 || (unit == 2 && first[unit * i + 1] != 0), "no name holds a null");
        again.insert(again.end(), first, first + name.Units * unit);
        again.insert(again.end(), unit, 0);
    }
    again.insert(again.end(), unit, 0);
    const std::optional<TFileListNames> reread = ReadFileList(again.data(), again.size());
    Require(reread && reread->Wide == list->Wide && reread->Names.size() == list->Names.size(),
            "the list made again has the same names");
    for (std::size_t i = 0; i < list->Names.size(); ++i) {
        const TFileListNames::TSpan& a = list->Names[i];
        const TFileListNames::TSpan& b = reread->Names[i];
        Require(a.Units == b.Units && std::memcmp(data + a.Offset, again.data() + b.Offset, a.Units * unit) == 0,
                "each name made again reads the same");
        if (list->Wide) Require(WideName(data, a) == WideName(again.data(), b), "each wide name reads the same");
    }
}

// The bytes of a checked ID list, its terminator included.
Bytes IdList(const std::uint8_t* data, std::size_t offset) {
    std::size_t end = offset;
    while (const unsigned length = data[end] | (data[end + 1] << 8)) end += length;
    return Bytes(data + offset, data + end + 2);
}

void CheckIdList(const std::uint8_t* data, std::size_t size) {
    const std::optional<TIdListOffsets> offsets = ReadIdListOffsets(data, size);
    if (!offsets) return;
    std::vector<Bytes> lists = {IdList(data, offsets->Folder)};
    for (const std::size_t offset : offsets->Items) lists.push_back(IdList(data, offset));
    Bytes again;
    Put32(again, offsets->Items.size());
    std::size_t at = 4 + 4 * lists.size();
    for (const Bytes& list : lists) {
        Put32(again, at);
        at += list.size();
    }
    for (const Bytes& list : lists) again.insert(again.end(), list.begin(), list.end());
    const std::optional<TIdListOffsets> reread = ReadIdListOffsets(again.data(), again.size());
    Require(reread && reread->Items.size() == offsets->Items.size(), "the block made again has the same items");
    Require(IdList(again.data(), reread->Folder) == lists[0], "the folder's list made again reads the same");
    for (std::size_t i = 0; i < reread->Items.size(); ++i)
        Require(IdList(again.data(), reread->Items[i]) == lists[i + 1], "each item's list made again reads the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckFileList(data, size);
    CheckIdList(data, size);
    return 0;
}

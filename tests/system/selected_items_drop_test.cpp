// The drop target of the command on selected items, in process: what each
// block of a drop gives, and the error that a malformed or empty one
// answers with, so that no window opens on it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "classlib/system/com_ptr.h"
#include "folder_tool/com_server/drop_target.h"
#include "tests/support/data_object.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using folder_tool::TSelectedItemsDropTarget;
using test_support::ItemsDataObject;

struct Dropped {
    HRESULT result;
    std::vector<std::wstring> paths;
};

template <typename... Args>
Dropped DropOn(Args&&... args) {
    const auto data = classlib::MakeComObject<ItemsDataObject>(std::forward<Args>(args)...);
    const auto target = classlib::MakeComObject<TSelectedItemsDropTarget>();
    DWORD effect = DROPEFFECT_COPY;
    const HRESULT result = target->Drop(data.get(), MK_LBUTTON, {0, 0}, &effect);
    EXPECT_TRUE(target->Dropped());
    return {result, target->TakePaths()};
}

void Set32(std::vector<BYTE>& bytes, size_t at, UINT value) { std::memcpy(bytes.data() + at, &value, sizeof(value)); }

class SelectedItemsDrop : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(apartment_.Joined()); }

    std::vector<std::wstring> MakeFiles(int count) const {
        std::vector<std::wstring> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(scratch_.Path() + L"\\項目 " + std::to_wstring(i) + L".txt");
            EXPECT_TRUE(test_support::WriteFileBytes(paths.back(), "x"));
        }
        return paths;
    }

    classlib::ComApartment apartment_;
    test_support::ScratchFolder scratch_;
};

TEST_F(SelectedItemsDrop, BothFormatsGiveTheItemsInOrder) {
    const std::vector<std::wstring> files = MakeFiles(3);
    const Dropped byIds = DropOn(files, ItemsDataObject::kIdList);
    EXPECT_EQ(byIds.result, S_OK);
    EXPECT_EQ(byIds.paths, files);

    std::vector<std::wstring> many;
    for (int i = 0; i < 2000; ++i) many.push_back(L"C:\\w\\" + std::to_wstring(i) + std::wstring(i % 300, L'n'));
    const Dropped byList = DropOn(many, ItemsDataObject::kFileList);
    EXPECT_EQ(byList.result, S_OK);
    EXPECT_EQ(byList.paths, many);
}

TEST_F(SelectedItemsDrop, AMalformedOrEmptyBlockIsRefusedWithAnError) {
    const std::vector<std::wstring> files = MakeFiles(2);
    std::vector<BYTE> farNames = test_support::FileListBytes(files);
    Set32(farNames, 0, 0x7FFFFFF0);
    const std::vector<BYTE> emptyList = test_support::FileListBytes({});
    std::vector<BYTE> folderAtLastByte = test_support::IdListBytes(files);
    Set32(folderAtLastByte, sizeof(UINT), static_cast<UINT>(folderAtLastByte.size() - 1));
    std::vector<BYTE> noItems = test_support::IdListBytes(files);
    Set32(noItems, 0, 0);
    struct Case {
        const char* what;
        ItemsDataObject::Formats format;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"a file list whose names lie past the block", ItemsDataObject::kFileList, farNames},
        {"a file list of four bytes", ItemsDataObject::kFileList, {20, 0, 0, 0}},
        {"an empty file list", ItemsDataObject::kFileList, emptyList},
        {"an ID list whose folder is the block's last byte", ItemsDataObject::kIdList, folderAtLastByte},
        {"an ID list of no items", ItemsDataObject::kIdList, noItems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Dropped dropped = DropOn(c.format, c.bytes);
        EXPECT_TRUE(FAILED(dropped.result));
        EXPECT_TRUE(dropped.paths.empty());
    }
    EXPECT_TRUE(FAILED(DropOn(std::vector<std::wstring>{}, 0).result)) << "an object offering neither format";
}

}  // namespace

// The moves of the command on selected items on the real disk, where the
// paths are longer than the ordinary limit.
#include "folder_tool/actions/selected_items_move.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using folder_tool::TSelectedItemsMove;

TEST(SelectedItemsMove, ItemsMoveIntoAFolderPastTheOrdinaryPathLimit) {
    const test_support::ScratchFolder scratch;
    // Two levels of 120 characters: the new folder's path passes 260.
    std::wstring parent = scratch.Path();
    for (int i = 0; i < 2; ++i) {
        parent += L"\\" + std::wstring(120, static_cast<wchar_t>(L'a' + i));
        ASSERT_TRUE(classlib::ForceDirectories(parent));
    }
    const std::wstring file = parent + L"\\報告.txt";
    const std::wstring folder = parent + L"\\写真";
    ASSERT_TRUE(test_support::WriteFileBytes(file, "report"));
    ASSERT_TRUE(classlib::ForceDirectories(folder));
    const std::wstring name = L"まとめ " + std::wstring(40, L'z');
    const std::wstring newFolder = parent + L"\\" + name;
    ASSERT_GT(newFolder.size(), 260u);

    std::vector<std::pair<std::wstring, std::wstring>> calls;
    const folder_tool::TMoveOutcome outcome =
        TSelectedItemsMove({file, folder}).Run(name, [&](const std::wstring& from, const std::wstring& to) {
            calls.emplace_back(from, to);
            return folder_tool::MoveItem(from, to);
        });
    EXPECT_TRUE(outcome.NotMade.empty());
    EXPECT_TRUE(outcome.NotMoved.empty());
    // The calls get the long form, so that Windows takes them at any length.
    const std::wstring extended = L"\\\\?\\";
    EXPECT_EQ(calls, (std::vector<std::pair<std::wstring, std::wstring>>{
                         {extended + file, extended + newFolder + L"\\報告.txt"},
                         {extended + folder, extended + newFolder + L"\\写真"}}));
    EXPECT_EQ(test_support::ReadFileBytes(newFolder + L"\\報告.txt"), std::optional<std::string>("report"));
    EXPECT_TRUE(classlib::DirectoryExists(newFolder + L"\\写真"));
    EXPECT_FALSE(classlib::DirectoryExists(folder));
}

}  // namespace

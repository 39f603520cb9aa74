// The shell notices for the items that OK moved: one rename each while they
// are few, the two folders past the bound.
#include "folder_tool/rules/move_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using folder_tool::kItemNoticeBound;
using folder_tool::MoveNotices;
using folder_tool::TMovedItem;
using folder_tool::TShellEvent;
using folder_tool::TShellNotice;

const std::wstring kOld = L"C:\\work";
const std::wstring kNew = L"C:\\work\\まとめ";

std::vector<TMovedItem> Moved(size_t count) {
    std::vector<TMovedItem> moved;
    for (size_t i = 0; i < count; ++i) {
        const std::wstring name = L"item " + std::to_wstring(i);
        moved.push_back({kOld + L"\\" + name, kNew + L"\\" + name, i % 2 == 0});
    }
    return moved;
}

TEST(MoveNotices, RenameEachOfAFewItemsAsFileOrFolder) {
    EXPECT_EQ(MoveNotices(Moved(3), kOld, kNew),
              (std::vector<TShellNotice>{
                  {TShellEvent::FolderRenamed, kOld + L"\\item 0", kNew + L"\\item 0"},
                  {TShellEvent::ItemRenamed, kOld + L"\\item 1", kNew + L"\\item 1"},
                  {TShellEvent::FolderRenamed, kOld + L"\\item 2", kNew + L"\\item 2"},
              }));
    EXPECT_TRUE(MoveNotices({}, kOld, kNew).empty());
}

TEST(MoveNotices, PastTheBoundTellOfTheTwoFoldersOnly) {
    EXPECT_EQ(MoveNotices(Moved(kItemNoticeBound), kOld, kNew).size(), kItemNoticeBound);
    const std::vector<TShellNotice> folders = {{TShellEvent::FolderChanged, kOld, L""},
                                               {TShellEvent::FolderChanged, kNew, L""}};
    EXPECT_EQ(MoveNotices(Moved(kItemNoticeBound + 1), kOld, kNew), folders);
    EXPECT_EQ(MoveNotices(Moved(1000), kOld, kNew), folders);
}

}  // namespace

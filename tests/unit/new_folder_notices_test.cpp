#include "folder_tool/rules/new_folder_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using folder_tool::kItemNoticeBound;
using folder_tool::TNewFolderNotices;
using folder_tool::TShellEvent;
using Notice = folder_tool::TShellNotice;

std::vector<Notice> Told(const std::wstring& target, const std::vector<std::wstring>& made) {
    TNewFolderNotices notices(target);
    for (const std::wstring& path : made) notices.FolderMade(path);
    return notices.TakeNotices();
}

TEST(NewFolderNotices, AFewFoldersOneByOneThenTheTarget) {
    EXPECT_EQ(Told(L"D:\\work", {L"D:\\work\\a", L"D:\\work\\b", L"D:\\work\\b\\c"}),
              (std::vector<Notice>{{TShellEvent::FolderMade, L"D:\\work\\a", {}},
                                   {TShellEvent::FolderMade, L"D:\\work\\b", {}},
                                   {TShellEvent::FolderMade, L"D:\\work\\b\\c", {}},
                                   {TShellEvent::FolderChanged, L"D:\\work", {}}}));
    EXPECT_EQ(Told(L"D:\\work", {}), std::vector<Notice>{});
}

TEST(NewFolderNotices, ALongListTellsEachFolderThatReceivedNewOnesOnce) {
    const auto folders = [](const std::wstring& parent, int count, const std::wstring& below = L"") {
        std::vector<std::wstring> paths;
        for (int i = 0; i < count; ++i) {
            const std::wstring path = parent + L"\\new " + std::to_wstring(i);
            paths.push_back(path);
            if (!below.empty()) paths.push_back(path + L"\\" + below);
        }
        return paths;
    };
    // Right at the bound, still one by one.
    EXPECT_EQ(Told(L"D:\\work", folders(L"D:\\work", kItemNoticeBound)).size(), kItemNoticeBound + 1);

    EXPECT_EQ(Told(L"D:\\work", folders(L"D:\\work", 10000)),
              (std::vector<Notice>{{TShellEvent::FolderChanged, L"D:\\work", {}}}));
    // New folders inside new folders are shown with their new parents; an
    // existing folder deeper down is told of its own; a drive's root keeps
    // its backslash.
    std::vector<std::wstring> mixed = folders(L"D:\\work", 5000, L"inner");
    for (const std::wstring& path : folders(L"D:\\work\\old", 5000)) mixed.push_back(path);
    EXPECT_EQ(Told(L"D:\\work", mixed), (std::vector<Notice>{{TShellEvent::FolderChanged, L"D:\\work", {}},
                                                             {TShellEvent::FolderChanged, L"D:\\work\\old", {}}}));
    EXPECT_EQ(Told(L"D:\\", folders(L"D:", 100)), (std::vector<Notice>{{TShellEvent::FolderChanged, L"D:\\", {}}}));
}

TEST(NewFolderNotices, TheFolderToSelectIsTheFirstMadeDirectlyInTheTarget) {
    for (const size_t count : {size_t{3}, kItemNoticeBound + 1}) {
        TNewFolderNotices notices(L"D:\\work");
        notices.FolderMade(L"D:\\work\\old\\deep");
        for (size_t i = 0; i < count; ++i) notices.FolderMade(L"D:\\work\\n" + std::to_wstring(i));
        notices.TakeNotices();
        EXPECT_EQ(notices.FirstNameInTarget(), L"n0") << count << " folders";
    }
}

}  // namespace

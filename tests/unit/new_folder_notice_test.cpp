#include "folder_tool/new_folder_notice.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using folder_tool::TNewFolderNotice;

// What the shell was told, in order, and whether that notice flushed.
using Notice = std::tuple<LONG, std::wstring, bool>;

class NewFolderNotice : public testing::Test {
protected:
    std::vector<Notice> Told(const std::wstring& target, const std::vector<std::wstring>& made) {
        std::vector<Notice> told;
        TNewFolderNotice notice(
            target, [&](LONG event, const std::wstring& path, bool flush) { told.emplace_back(event, path, flush); });
        for (const std::wstring& path : made) notice.FolderMade(path);
        EXPECT_TRUE(told.empty()) << "told before the end";
        notice.Finish();
        return told;
    }
};

TEST_F(NewFolderNotice, AFewFoldersOneByOneThenTheTargetFlushedOnce) {
    EXPECT_EQ(Told(L"D:\\work", {L"D:\\work\\a", L"D:\\work\\b", L"D:\\work\\b\\c"}),
              (std::vector<Notice>{{SHCNE_MKDIR, L"D:\\work\\a", false},
                                   {SHCNE_MKDIR, L"D:\\work\\b", false},
                                   {SHCNE_MKDIR, L"D:\\work\\b\\c", false},
                                   {SHCNE_UPDATEDIR, L"D:\\work", true}}));
    EXPECT_EQ(Told(L"D:\\work", {}), std::vector<Notice>{});
}

TEST_F(NewFolderNotice, ALongListTellsEachFolderThatReceivedNewOnesOnce) {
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
    EXPECT_EQ(Told(L"D:\\work", folders(L"D:\\work", TNewFolderNotice::kFolderNotices)).size(),
              TNewFolderNotice::kFolderNotices + 1);

    EXPECT_EQ(Told(L"D:\\work", folders(L"D:\\work", 10000)),
              (std::vector<Notice>{{SHCNE_UPDATEDIR, L"D:\\work", true}}));
    // New folders inside new folders are shown with their new parents; an
    // existing folder deeper down is told of its own; a drive's root keeps
    // its backslash.
    std::vector<std::wstring> mixed = folders(L"D:\\work", 5000, L"inner");
    for (const std::wstring& path : folders(L"D:\\work\\old", 5000)) mixed.push_back(path);
    EXPECT_EQ(Told(L"D:\\work", mixed),
              (std::vector<Notice>{{SHCNE_UPDATEDIR, L"D:\\work", false}, {SHCNE_UPDATEDIR, L"D:\\work\\old", true}}));
    EXPECT_EQ(Told(L"D:\\", folders(L"D:", 100)), (std::vector<Notice>{{SHCNE_UPDATEDIR, L"D:\\", true}}));
}

TEST_F(NewFolderNotice, TheFolderToSelectIsTheFirstMadeDirectlyInTheTarget) {
    for (const size_t count : {size_t{3}, TNewFolderNotice::kFolderNotices + 1}) {
        TNewFolderNotice notice(L"D:\\work", [](LONG, const std::wstring&, bool) {});
        notice.FolderMade(L"D:\\work\\old\\deep");
        for (size_t i = 0; i < count; ++i) notice.FolderMade(L"D:\\work\\n" + std::to_wstring(i));
        notice.Finish();
        EXPECT_EQ(notice.FirstNameInTarget(), L"n0") << count << " folders";
    }
}

}  // namespace

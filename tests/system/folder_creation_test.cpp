#include "folder_tool/actions/folder_creation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "folder_tool/rules/failure_texts.h"
#include "folder_tool/rules/new_folder_notices.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::DirectoryExists;

class FolderCreation : public testing::Test {
protected:
    const std::wstring& target() const { return scratch_.Path(); }

    test_support::ScratchFolder scratch_;
    std::vector<std::wstring> failures_;
    folder_tool::CreationFailedFn record_ = [this](const std::wstring& path) { failures_.push_back(path); };
};

TEST_F(FolderCreation, SingleNameWithLevels) {
    EXPECT_TRUE(folder_tool::CreateNamedFolder(target() + L"\\", L"2024\\report", record_));
    EXPECT_TRUE(DirectoryExists(target() + L"\\2024\\report"));
    EXPECT_TRUE(folder_tool::CreateNamedFolder(target(), L"2024", record_));  // existing counts
    EXPECT_TRUE(failures_.empty());
}

TEST_F(FolderCreation, SingleNameFailureNamesThePath) {
    EXPECT_FALSE(folder_tool::CreateNamedFolder(target() + L"\\", L"a\"b", record_));
    EXPECT_EQ(failures_, std::vector<std::wstring>{target() + L"\\a\"b"});
}

TEST_F(FolderCreation, ListGoesOnPastFailures) {
    EXPECT_TRUE(folder_tool::CreateListedFolders(target(), L"x\r\nbad\"\r\ny\\z\r\n", record_));
    EXPECT_TRUE(DirectoryExists(target() + L"\\x"));
    EXPECT_TRUE(DirectoryExists(target() + L"\\y\\z"));
    EXPECT_EQ(failures_, std::vector<std::wstring>{target() + L"\\bad\""});
}

TEST_F(FolderCreation, ListWhereEverythingFails) {
    EXPECT_FALSE(folder_tool::CreateListedFolders(target() + L"\\missing\"", L"a\r\nb", record_));
    EXPECT_EQ(failures_, (std::vector<std::wstring>{target() + L"\\missing\"\\a", target() + L"\\missing\"\\b"}));
}

TEST_F(FolderCreation, EmptyListCreatesNothing) {
    EXPECT_FALSE(folder_tool::CreateListedFolders(target(), L"", record_));
    EXPECT_TRUE(failures_.empty());
}

TEST_F(FolderCreation, EmptyTargetGivesRootRelativePath) {
    // A name that cannot be created shows the path as formed, whatever the
    // current drive holds.
    EXPECT_FALSE(folder_tool::CreateNamedFolder(L"", L"zolt-test\"x", record_));
    EXPECT_EQ(failures_, std::vector<std::wstring>{L"\\zolt-test\"x"});
}

TEST_F(FolderCreation, ShellHearsOfEveryFolderMadeAndNothingElse) {
    ASSERT_TRUE(classlib::CreateDir(target() + L"\\old"));
    using folder_tool::TShellEvent;
    using Notice = folder_tool::TShellNotice;
    folder_tool::TNewFolderNotices notice(target());
    const auto made = [&](const std::wstring& path) { notice.FolderMade(path); };

    // Existing folders, failing lines and the levels below a failure are
    // not new; a level made before a failure is.
    EXPECT_TRUE(folder_tool::CreateListedFolders(target(), L"old\r\nold\\c\r\na\\b\r\nbad\"\r\nd\\bad\"\\x\r\ne",
                                                 record_, made));
    const std::wstring t = target() + L"\\";
    EXPECT_EQ(notice.TakeNotices(), (std::vector<Notice>{{TShellEvent::FolderMade, t + L"old\\c", {}},
                                                         {TShellEvent::FolderMade, t + L"a", {}},
                                                         {TShellEvent::FolderMade, t + L"a\\b", {}},
                                                         {TShellEvent::FolderMade, t + L"d", {}},
                                                         {TShellEvent::FolderMade, t + L"e", {}},
                                                         {TShellEvent::FolderChanged, target(), {}}}));
    EXPECT_EQ(notice.FirstNameInTarget(), L"a");  // old\c lies deeper
    EXPECT_EQ(failures_, (std::vector<std::wstring>{t + L"bad\"", t + L"d\\bad\"\\x"}));
}

TEST_F(FolderCreation, NothingMadeTellsTheShellNothing) {
    ASSERT_TRUE(classlib::CreateDir(target() + L"\\old"));
    folder_tool::TNewFolderNotices notice(target() + L"\\");
    const auto made = [&](const std::wstring& path) { notice.FolderMade(path); };
    EXPECT_TRUE(folder_tool::CreateNamedFolder(target() + L"\\", L"old", record_, made));
    EXPECT_FALSE(folder_tool::CreateListedFolders(target(), L"bad\"\r\nbad\"2", record_, made));
    EXPECT_TRUE(notice.TakeNotices().empty());
    EXPECT_EQ(notice.FirstNameInTarget(), L"");
}

int CountUnits(std::wstring_view text) { return static_cast<int>(text.size()); }

TEST(CreationFailedText, OnePathALineAtMostTwentyThenACount) {
    const auto paths = [](int count) {
        std::vector<std::wstring> list;
        for (int i = 1; i <= count; ++i) list.push_back(L"D:\\w\\bad\"" + std::to_wstring(i));
        return list;
    };
    const auto lines = [&](int count) {
        std::wstring text;
        for (const std::wstring& path : paths(count)) text += path + L"\r\n";
        return text;
    };
    const struct {
        int failures;
        std::wstring text;
    } cases[] = {
        {1, L"D:\\w\\bad\"1\r\n作成できません。"},
        {2, L"D:\\w\\bad\"1\r\nD:\\w\\bad\"2\r\n作成できません。"},
        {20, lines(20) + L"作成できません。"},
        {21, lines(20) + L"ほか 1 件\r\n作成できません。"},
        {3000, lines(20) + L"ほか 2980 件\r\n作成できません。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folder_tool::CreationFailedText(paths(c.failures), 16, CountUnits), c.text)
            << c.failures << " failures";
    }
}

TEST(CreationFailedText, PathsTooWideForTheBoxAreShortenedInTheirMiddle) {
    const std::vector<std::wstring> paths = {L"D:\\work\\" + std::wstring(300, L'n') + L"\\last", L"D:\\w\\short"};
    EXPECT_EQ(folder_tool::CreationFailedText(paths, 15, CountUnits),
              L"D:\\work…nn\\last\r\nD:\\w\\short\r\n作成できません。");
}

}  // namespace

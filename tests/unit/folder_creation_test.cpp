#include "folder_tool/folder_creation.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/system/folder_utils.h"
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

}  // namespace

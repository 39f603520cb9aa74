#include "classlib/system/folder_utils.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/system/unique_handle.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::DirectoryExists;
using classlib::ForceDirectories;

void MakeFile(const std::wstring& path) {
    const classlib::UniqueFile file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
}

TEST(DirectoryExists, OnlyForFolders) {
    test_support::ScratchFolder scratch;
    const std::wstring file = scratch.Path() + L"\\file";
    MakeFile(file);
    EXPECT_TRUE(DirectoryExists(scratch.Path()));
    EXPECT_TRUE(DirectoryExists(scratch.Path() + L"\\"));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_FALSE(DirectoryExists(scratch.Path() + L"\\missing"));
    EXPECT_FALSE(DirectoryExists(L""));
}

TEST(CreateDir, OneLevelOnly) {
    test_support::ScratchFolder scratch;
    EXPECT_FALSE(classlib::CreateDir(scratch.Path() + L"\\a\\b"));
    EXPECT_TRUE(classlib::CreateDir(scratch.Path() + L"\\a"));
    EXPECT_FALSE(classlib::CreateDir(scratch.Path() + L"\\a"));
}

TEST(ForceDirectories, CreatesEveryMissingLevel) {
    test_support::ScratchFolder scratch;
    const std::wstring deep = scratch.Path() + L"\\a\\b\\c";
    EXPECT_TRUE(ForceDirectories(deep + L"\\"));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_TRUE(ForceDirectories(deep));  // existing is success
    EXPECT_TRUE(ForceDirectories(scratch.Path() + L"\\a\\d"));
    EXPECT_TRUE(DirectoryExists(scratch.Path() + L"\\a\\d"));
}

TEST(ForceDirectories, TellsEveryLevelItMakesAndNoOther) {
    test_support::ScratchFolder scratch;
    const std::wstring root = scratch.Path();
    std::vector<std::wstring> made;
    const classlib::FolderMadeFn record = [&made](const std::wstring& path) { made.push_back(path); };
    const struct {
        std::wstring path;
        bool ok;
        std::vector<std::wstring> made;
    } cases[] = {
        {root + L"\\a\\b\\c\\", true, {root + L"\\a", root + L"\\a\\b", root + L"\\a\\b\\c"}},
        {root + L"\\a\\b\\d", true, {root + L"\\a\\b\\d"}},  // one call, parent there
        {root + L"\\a\\b", true, {}},                        // there already
        {root + L"\\x\\bad\"\\y", false, {root + L"\\x"}},   // made before the failure
    };
    for (const auto& c : cases) {
        made.clear();
        EXPECT_EQ(ForceDirectories(c.path, record), c.ok) << testing::PrintToString(c.path);
        EXPECT_EQ(made, c.made) << testing::PrintToString(c.path);
    }
}

TEST(ForceDirectories, FailureKeepsEarlierLevels) {
    test_support::ScratchFolder scratch;
    const std::wstring a = scratch.Path() + L"\\a";
    ASSERT_TRUE(classlib::CreateDir(a));
    MakeFile(a + L"\\file");
    EXPECT_FALSE(ForceDirectories(a + L"\\file\\c\\d"));
    EXPECT_FALSE(ForceDirectories(a + L"\\file"));
    // A double quote is refused by the file system, after "new" was made.
    EXPECT_FALSE(ForceDirectories(a + L"\\new\\bad\"\\c"));
    EXPECT_TRUE(DirectoryExists(a + L"\\new"));
}

TEST(ForceDirectories, OddInputEndsWithAnAnswer) {
    // Only that these return; what Wine accepts is not the point.
    const std::wstring cases[] = {
        L"", L"\\", L"\\\\", L"\\\\\\", L":", L"::", L"C:", L"C:\\", L"\\\\server\\share\\x", L"\\\\?\\",
    };
    for (const auto& path : cases) ForceDirectories(path);

    test_support::ScratchFolder scratch;
    // Thousands of levels below one that cannot be made: every level is
    // looked at on the way up, then the walk stops at the refused one.
    std::wstring deep = scratch.Path() + L"\\bad\"";
    while (deep.size() < 8000) deep += L"\\a";
    EXPECT_FALSE(ForceDirectories(deep));
    EXPECT_FALSE(ForceDirectories(scratch.Path() + L"\\" + std::wstring(32000, L'x')));
}

// Past 247 characters Windows makes a folder only through the extended form,
// which the calls receive; what the caller is told keeps the ordinary path.
// (Wine has no such limit: here this shows that the extended form works.)
TEST(ForceDirectories, MakesAPathOf300CharactersAndTellsItsOrdinaryLevels) {
    test_support::ScratchFolder scratch;
    std::wstring deep = scratch.Path();
    while (deep.size() < 300) deep += L"\\" + std::wstring(40, L'd');
    deep.resize(300);
    std::vector<std::wstring> made;
    EXPECT_TRUE(ForceDirectories(deep, [&made](const std::wstring& path) { made.push_back(path); }));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_TRUE(DirectoryExists(L"\\\\?\\" + deep));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back(), deep);
    for (const std::wstring& level : made) EXPECT_EQ(level.rfind(L"\\\\?\\", 0), std::wstring::npos) << level.size();
    // One more level below it, given with a step back up: resolved first.
    EXPECT_TRUE(ForceDirectories(deep + L"\\x\\..\\y"));
    EXPECT_TRUE(DirectoryExists(deep + L"\\y"));
    EXPECT_FALSE(DirectoryExists(deep + L"\\x"));
}

TEST(FileCallPath, ExtendsTheFullPathOfLongPathsOnly) {
    test_support::ScratchFolder scratch;
    const std::wstring longPath = scratch.Path() + L"\\" + std::wstring(260, L'n');
    EXPECT_EQ(classlib::FileCallPath(scratch.Path()), scratch.Path());
    EXPECT_EQ(classlib::FileCallPath(L"relative"), L"relative");
    EXPECT_EQ(classlib::FileCallPath(scratch.Path() + L"\\a\\..\\" + std::wstring(260, L'n')), L"\\\\?\\" + longPath);
    EXPECT_EQ(classlib::FileCallPath(L"\\\\?\\" + longPath), L"\\\\?\\" + longPath);
}

TEST(ForceDirectories, RelativeNamesAreRefused) {
    // Without a folder part a name's parent is empty, which cannot be made.
    EXPECT_FALSE(ForceDirectories(L"zolt-relative-name"));
    EXPECT_FALSE(DirectoryExists(L"zolt-relative-name"));
}

}  // namespace

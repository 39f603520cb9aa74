#include "desktop_util/app_data_folder.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"
#include "tests/support/redirected_shell_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::DirectoryExists;
using desktop_util::AppDataDir;
using desktop_util::CommonAppDataDir;
using desktop_util::InitAppDataFolder;
using test_support::RedirectedShellFolder;

class AppDataFolder : public testing::Test {
protected:
    std::wstring userRoot() const { return scratch_.Path() + L"\\user"; }
    std::wstring commonRoot() const { return scratch_.Path() + L"\\common"; }

    void SetUp() override {
        ASSERT_TRUE(classlib::CreateDir(userRoot()));
        ASSERT_TRUE(classlib::CreateDir(commonRoot()));
    }

    test_support::ScratchFolder scratch_;
    RedirectedShellFolder user_{HKEY_CURRENT_USER, L"AppData", userRoot()};
    RedirectedShellFolder common_{HKEY_LOCAL_MACHINE, L"Common AppData", commonRoot()};
};

TEST_F(AppDataFolder, LookupFollowsRedirection) {
    EXPECT_EQ(desktop_util::GetSpecialFolderPath(desktop_util::sfAppData), userRoot());
    EXPECT_EQ(desktop_util::GetSpecialFolderPath(desktop_util::sfCommonAppData), commonRoot());
    EXPECT_EQ(desktop_util::GetSpecialFolderPath(static_cast<desktop_util::TSpecialFolder>(6)), L"");
}

TEST_F(AppDataFolder, FirstRunCreatesBothLevels) {
    EXPECT_TRUE(InitAppDataFolder(L"ZOLT", false));
    EXPECT_EQ(AppDataDir, userRoot() + L"\\Ortavel\\ZOLT\\");
    EXPECT_TRUE(DirectoryExists(AppDataDir));
    EXPECT_TRUE(InitAppDataFolder(L"ZOLT", false));   // both exist now
    EXPECT_TRUE(InitAppDataFolder(L"Other", false));  // only the second level is new
    EXPECT_EQ(AppDataDir, userRoot() + L"\\Ortavel\\Other\\");
}

TEST_F(AppDataFolder, FileInTheWayFailsButSetsThePath) {
    const classlib::UniqueFile file(::CreateFileW((userRoot() + L"\\Ortavel").c_str(), GENERIC_WRITE, 0, nullptr,
                                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
    EXPECT_FALSE(InitAppDataFolder(L"ZOLT", false));
    EXPECT_EQ(AppDataDir, userRoot() + L"\\Ortavel\\ZOLT\\");
}

TEST_F(AppDataFolder, NameOfTwoLevelsNeedsItsParent) {
    EXPECT_FALSE(InitAppDataFolder(L"A\\B", false));
    EXPECT_FALSE(DirectoryExists(userRoot() + L"\\Ortavel\\A"));
    ASSERT_TRUE(classlib::CreateDir(userRoot() + L"\\Ortavel\\A"));
    EXPECT_TRUE(InitAppDataFolder(L"A\\B", false));
}

// Without the shell's folder the path would hang off the current drive's root.
TEST(AppDataFolderWithoutShellFolder, FailsAndMakesNothingAtTheDriveRoot) {
    test_support::ScratchFolder scratch;
    wchar_t oldCurrent[MAX_PATH];
    ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, oldCurrent), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryW(scratch.Path().c_str()));
    const std::wstring vendorAtRoot = L"\\Ortavel";
    const std::wstring appAtRoot = vendorAtRoot + L"\\ZOLT without shell folder";
    const bool vendorExisted = DirectoryExists(vendorAtRoot);
    {
        RedirectedShellFolder user{HKEY_CURRENT_USER, L"AppData", L""};
        ASSERT_EQ(desktop_util::GetSpecialFolderPath(desktop_util::sfAppData), L"");
        EXPECT_FALSE(InitAppDataFolder(L"ZOLT without shell folder", false));
        EXPECT_EQ(AppDataDir, appAtRoot + L"\\");
    }
    EXPECT_FALSE(DirectoryExists(appAtRoot));
    EXPECT_EQ(DirectoryExists(vendorAtRoot), vendorExisted);
    ::RemoveDirectoryW(appAtRoot.c_str());
    if (!vendorExisted) ::RemoveDirectoryW(vendorAtRoot.c_str());
    ::SetCurrentDirectoryW(oldCurrent);
}

TEST_F(AppDataFolder, EachCallSetsOnlyItsOwnPath) {
    ASSERT_TRUE(InitAppDataFolder(L"ZOLT", false));
    const std::wstring user = AppDataDir;
    EXPECT_TRUE(InitAppDataFolder(L"ZOLT", true));
    EXPECT_EQ(CommonAppDataDir, commonRoot() + L"\\Ortavel\\ZOLT\\");
    EXPECT_EQ(AppDataDir, user);
    EXPECT_TRUE(InitAppDataFolder(L"Other", false));
    EXPECT_EQ(CommonAppDataDir, commonRoot() + L"\\Ortavel\\ZOLT\\");
}

}  // namespace

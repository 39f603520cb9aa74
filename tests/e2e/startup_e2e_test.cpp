// Start-up of ZOLT.exe when its settings folder cannot be made.
#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/unique_handle.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/redirected_shell_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace test_support;

TEST(StartUp, EndsSilentlyWithCodeZeroWhenTheSettingsFolderCannotBeMade) {
    ScratchFolder scratch;
    // A file where the vendor folder should be: neither level can be made.
    const classlib::UniqueFile blocker(
        CreateFileW((scratch.Path() + L"\\Ortavel").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    ASSERT_TRUE(blocker);
    const RedirectedShellFolder appData(HKEY_CURRENT_USER, L"AppData", scratch.Path());

    Process zolt = StartProgram(kZoltExe, Quoted(scratch.Path()));
    // Anything shown would wait for the user; ending by itself proves nothing was.
    EXPECT_EQ(zolt.WaitForExit(15000), std::optional<DWORD>(0));
}

}  // namespace

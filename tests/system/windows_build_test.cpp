// The build number that decides whether setup touches packages at all:
// under Wine, whatever version it is set to report, there is none, so that
// setup never starts the package manager's commands there.
#include "setup_tool/windows_build.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace {

TEST(WindowsBuild, WineReportsNoBuildSoNoPackageStepRuns) {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    ASSERT_NE(ntdll, nullptr);
    if (::GetProcAddress(ntdll, "wine_get_version") == nullptr) {
        // On Windows the build is the kernel's own, never 0.
        EXPECT_GT(setup_tool::RunningWindowsBuild(), 0ul);
        return;
    }
    EXPECT_EQ(setup_tool::RunningWindowsBuild(), 0ul);
}

}  // namespace

#pragma once
// The steps about the sparse package, run by setup after the registry verbs:
// on Windows 11 it registers (or removes) the package that puts ZOLT in the
// first context menu, with setup's folder as the package's external
// location. Before Windows 11, and under Wine, nothing happens and nothing
// is said. A failure is reported in a box with Windows' reason and leaves
// the registry verbs as they are.
//
// The package is registered for the user who runs setup, elevated or not:
// registering it for every user means staging and provisioning it through
// the package manager's WinRT classes, which setup does not call (see
// package_commands.h).
#include <windows.h>

namespace setup_tool {

void RegisterPackage(HWND owner, bool elevated);
void UnregisterPackage(HWND owner, bool elevated);

}  // namespace setup_tool

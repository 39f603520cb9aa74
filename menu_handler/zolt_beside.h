#pragma once
// ZOLT.exe in the folder of this DLL: the program the commands start, and
// the file their icon comes from.
#include <windows.h>

#include <string>

namespace menu_handler {

// This DLL, wherever it was loaded from.
HMODULE ThisModule() noexcept;

// The full path of ZOLT.exe beside this DLL.
std::wstring ZoltExePath();

// Starts ZOLT.exe on `folder` and lets it take the foreground from the
// caller, which has it while Explorer runs the command.
HRESULT StartZoltOn(const std::wstring& folder);

}  // namespace menu_handler

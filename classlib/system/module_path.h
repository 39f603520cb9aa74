#pragma once
// Where the running program, or a module loaded into it, lies.
#include <windows.h>

#include <string>

namespace classlib {

// The full path of the module's file (the program's when null), however
// long; empty when the system cannot tell.
std::wstring ModulePath(HMODULE module);

// The full path of the running program's file.
inline std::wstring OwnModulePath() { return ModulePath(nullptr); }

}  // namespace classlib

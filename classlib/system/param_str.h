#pragma once
// This process's command line, split as the program's arguments.
#include <string>

namespace classlib {

// Argument `index` of this process's command line (0 = program path), or an
// empty string when there is no such argument.
std::wstring ParamStr(int index);

// Number of arguments after the program path.
int ParamCount();

}  // namespace classlib

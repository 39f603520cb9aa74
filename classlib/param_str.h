#pragma once
// Command-line splitting that keeps a backslash before a closing quote, so a
// quoted drive root "D:\" arrives as D:\ (argv and CommandLineToArgvW lose it).
#include <string>
#include <string_view>
#include <vector>

namespace classlib {

// Every argument of a command line; element 0 is the program path.
std::vector<std::wstring> SplitParams(std::wstring_view commandLine);

// Argument `index` of this process's command line (0 = program path), or an
// empty string when there is no such argument.
std::wstring ParamStr(int index);

// Number of arguments after the program path.
int ParamCount();

}  // namespace classlib

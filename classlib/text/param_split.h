#pragma once
// Command-line splitting that keeps a backslash before a closing quote, so a
// quoted drive root "D:\" arrives as D:\ (argv and CommandLineToArgvW lose it).
#include <string>
#include <string_view>
#include <vector>

namespace classlib {

// Every argument of a command line; element 0 is the program path.
std::vector<std::wstring> SplitParams(std::wstring_view commandLine);

}  // namespace classlib

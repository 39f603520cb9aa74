#pragma once
// The command line with which the commands start ZOLT. Pure: no Win32 call.
#include <string>
#include <string_view>

namespace menu_handler {

// The quoted program, then `folder` quoted as its one argument, as the
// registry verb hands it over. A drive root keeps its backslash before the
// closing quote ("C:\"): ZOLT's own split of its parameters keeps it.
std::wstring ZoltCommandLine(std::wstring_view zoltExePath, std::wstring_view folder);

}  // namespace menu_handler

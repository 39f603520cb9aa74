#pragma once
// Texts with numbered placeholders, as the string tables hold them. Pure: no
// Win32 call.
#include <initializer_list>
#include <string>
#include <string_view>

namespace classlib {

// The pattern with %1 to %9 put in the place of the arguments in that
// order. A placeholder without an argument, and any other %, stay as they are.
std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments);

}  // namespace classlib

#pragma once
// The program's user-interface texts by id, declared apart from the string
// tables that hold them, so that code without Win32 can name its texts.
#include <initializer_list>
#include <string>
#include <string_view>

namespace classlib {

// The program's text with the id in the user's language, with its
// placeholders filled in (FormatText).
std::wstring UiText(unsigned id);
std::wstring UiText(unsigned id, std::initializer_list<std::wstring_view> arguments);

}  // namespace classlib

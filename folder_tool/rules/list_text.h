#pragma once
// Text that becomes the list of names: pasted into the name field, or read
// from a saved list.
#include <string>
#include <string_view>

namespace folder_tool {

// The lines of the text, in order, each ended by CR LF but the last; blank
// lines (empty, or spaces and tabs only) are dropped.
std::wstring ListLines(std::wstring_view text);

// Whether the text holds more than one line that is not blank, so that one
// name field cannot take it.
bool HoldsSeveralLines(std::wstring_view text);

}  // namespace folder_tool

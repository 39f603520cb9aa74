#pragma once
// What the one-character accelerator field may hold. Pure: no Win32 call.
#include <cstddef>
#include <string>
#include <string_view>

namespace setup_tool {

// What the field keeps of `text` after an edit that left the caret at
// `caret`, the end of what was typed or pasted: one character, a surrogate
// pair kept whole and half of one dropped. A character after the caret was
// there before the edit and keeps its place, as if the input had been
// refused; otherwise the first character stays. A high surrogate alone is
// kept only when it is all there is: a character beyond the BMP is typed as
// two messages, and its low half is on its way.
std::wstring OneCharacter(std::wstring_view text, std::size_t caret);

// Whether the field's text can stand in the menu text: nothing, or one whole
// character. Half of a surrogate pair cannot.
bool IsWholeAccelerator(std::wstring_view text);

}  // namespace setup_tool

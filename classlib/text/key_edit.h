#pragma once
// The edit that one key made in a multi-line edit control, told from what
// the control reports before and after it: its selection and its length.
// The control's text itself is never read.
#include <cstddef>
#include <optional>
#include <string>

namespace classlib {

// A selection in a text, start <= end; an empty one is the caret.
struct TTextSelection {
    std::size_t Start = 0;
    std::size_t End = 0;
};

// `Removed` characters from `Start` replaced by `Inserted`.
struct TTextEdit {
    std::size_t Start = 0;
    std::size_t Removed = 0;
    std::wstring Inserted;
};

// What the control reports around one key.
struct TKeyEditState {
    TTextSelection Selection;
    std::size_t Length = 0;
};

// The edit made by a character typed (WM_CHAR) or by the Delete key, when
// the states before and after it agree with the one edit such a key makes:
// the selection, or the characters next to the caret, replaced by what was
// typed, and the caret after it. nullopt when they do not agree, or for a
// character that stands for a command (copy, paste, undo...): the caller
// then reads the text.
std::optional<TTextEdit> EditByTypedChar(wchar_t typed, const TKeyEditState& before, const TKeyEditState& after);
std::optional<TTextEdit> EditByDeleteKey(const TKeyEditState& before, const TKeyEditState& after);

}  // namespace classlib

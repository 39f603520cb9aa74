#include "classlib/text/key_edit.h"

#include <utility>

namespace classlib {

namespace {

bool IsCaretAt(const TTextSelection& selection, std::size_t at) { return selection.Start == at && selection.End == at; }

// The selection replaced by `inserted`, the caret after it.
std::optional<TTextEdit> ReplacedSelection(std::wstring inserted, const TKeyEditState& before,
                                           const TKeyEditState& after) {
    const TTextSelection& selected = before.Selection;
    const std::size_t removed = selected.End - selected.Start;
    if (selected.End > before.Length || after.Length != before.Length - removed + inserted.size() ||
        !IsCaretAt(after.Selection, selected.Start + inserted.size()))
        return std::nullopt;
    return TTextEdit{selected.Start, removed, std::move(inserted)};
}

// Characters removed next to the caret (a line break is two), the caret at
// the start of what went.
std::optional<TTextEdit> RemovedBesideCaret(std::size_t caretAfter, const TKeyEditState& before,
                                            const TKeyEditState& after) {
    if (after.Length >= before.Length || !IsCaretAt(after.Selection, caretAfter)) return std::nullopt;
    const std::size_t removed = before.Length - after.Length;
    if (caretAfter + removed > before.Length) return std::nullopt;
    return TTextEdit{caretAfter, removed, {}};
}

}  // namespace

std::optional<TTextEdit> EditByTypedChar(wchar_t typed, const TKeyEditState& before, const TKeyEditState& after) {
    const bool selected = before.Selection.Start != before.Selection.End;
    switch (typed) {
        case L'\b':
            if (selected) return ReplacedSelection({}, before, after);
            // Backspace takes what stands before the caret.
            if (after.Length >= before.Length || before.Length - after.Length > before.Selection.Start)
                return std::nullopt;
            return RemovedBesideCaret(before.Selection.Start - (before.Length - after.Length), before, after);
        case L'\r':
        case L'\n': return ReplacedSelection(L"\r\n", before, after);
        case L'\t': return ReplacedSelection(L"\t", before, after);
        default:
            // Every other control character is a command to the control.
            if (typed < L' ' || typed == 0x7F) return std::nullopt;
            return ReplacedSelection(std::wstring(1, typed), before, after);
    }
}

std::optional<TTextEdit> EditByDeleteKey(const TKeyEditState& before, const TKeyEditState& after) {
    if (before.Selection.Start != before.Selection.End) return ReplacedSelection({}, before, after);
    // Delete takes what stands after the caret: a character, a line break,
    // or with Ctrl down a word.
    return RemovedBesideCaret(before.Selection.Start, before, after);
}

}  // namespace classlib

#include "classlib/text/key_edit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using classlib::EditByDeleteKey;
using classlib::EditByTypedChar;
using classlib::TKeyEditState;
using classlib::TTextEdit;

constexpr wchar_t kDeleteKey = 0;  // the table's mark for the Delete key

TEST(KeyEdit, TheStatesAroundAKeyTellItsEditOrNothing) {
    const struct {
        const char* what;
        wchar_t key;
        TKeyEditState before, after;
        std::optional<TTextEdit> edit;
    } cases[] = {
        {"a letter", L'a', {{3, 3}, 10}, {{4, 4}, 11}, TTextEdit{3, 0, L"a"}},
        {"a letter over a selection", L'a', {{2, 6}, 10}, {{3, 3}, 7}, TTextEdit{2, 4, L"a"}},
        {"Enter makes a line break", L'\r', {{0, 0}, 0}, {{2, 2}, 2}, TTextEdit{0, 0, L"\r\n"}},
        {"Ctrl+Enter too", L'\n', {{5, 5}, 5}, {{7, 7}, 7}, TTextEdit{5, 0, L"\r\n"}},
        {"Tab", L'\t', {{1, 1}, 1}, {{2, 2}, 2}, TTextEdit{1, 0, L"\t"}},
        {"Backspace", L'\b', {{4, 4}, 10}, {{3, 3}, 9}, TTextEdit{3, 1, {}}},
        {"Backspace over a line break", L'\b', {{4, 4}, 10}, {{2, 2}, 8}, TTextEdit{2, 2, {}}},
        {"Backspace over a selection", L'\b', {{1, 4}, 10}, {{1, 1}, 7}, TTextEdit{1, 3, {}}},
        {"Delete", kDeleteKey, {{4, 4}, 10}, {{4, 4}, 9}, TTextEdit{4, 1, {}}},
        {"Delete of a word", kDeleteKey, {{4, 4}, 10}, {{4, 4}, 6}, TTextEdit{4, 4, {}}},
        {"Delete over a selection", kDeleteKey, {{4, 8}, 10}, {{4, 4}, 6}, TTextEdit{4, 4, {}}},
        // What the control did is not what the key does.
        {"a letter and the caret elsewhere", L'a', {{3, 3}, 10}, {{0, 0}, 11}, std::nullopt},
        {"a letter and two characters more", L'a', {{3, 3}, 10}, {{4, 4}, 12}, std::nullopt},
        {"a letter left selected", L'a', {{3, 3}, 10}, {{3, 4}, 11}, std::nullopt},
        {"Backspace that adds", L'\b', {{4, 4}, 10}, {{3, 3}, 11}, std::nullopt},
        {"Backspace past the start", L'\b', {{1, 1}, 10}, {{0, 0}, 8}, std::nullopt},
        {"Delete past the end", kDeleteKey, {{9, 9}, 10}, {{9, 9}, 8}, std::nullopt},
        {"Delete and the caret moved", kDeleteKey, {{4, 4}, 10}, {{3, 3}, 9}, std::nullopt},
        {"a selection past the end", L'a', {{3, 12}, 10}, {{4, 4}, 2}, std::nullopt},
        // A command to the control, not a character: the text is read.
        {"paste", 0x16, {{0, 0}, 0}, {{1, 1}, 1}, std::nullopt},
        {"undo", 0x1A, {{0, 0}, 1}, {{0, 0}, 0}, std::nullopt},
        {"Ctrl+Backspace", 0x7F, {{3, 3}, 3}, {{0, 0}, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TTextEdit> edit =
            c.key == kDeleteKey ? EditByDeleteKey(c.before, c.after) : EditByTypedChar(c.key, c.before, c.after);
        ASSERT_EQ(edit.has_value(), c.edit.has_value());
        if (!edit) continue;
        EXPECT_EQ(edit->Start, c.edit->Start);
        EXPECT_EQ(edit->Removed, c.edit->Removed);
        EXPECT_EQ(edit->Inserted, c.edit->Inserted);
    }
}

}  // namespace

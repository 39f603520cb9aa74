#pragma once
// The verdict on the list kept from one change of the list to the next, so
// that a keystroke judges again only the lines that it changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/text/key_edit.h"
#include "folder_tool/rules/name_verdict.h"

namespace folder_tool {

class TNameListJudge {
public:
    // The verdict of JudgeNameList(target, text, pathKind). A line that is
    // the same as at the last call keeps its judgement, the answers from the
    // disk included, unless the target differs or Forget has been called
    // since. The target's own existence is asked every time, and so is every
    // line whose answer depends on more than the folders and files directly
    // in the target.
    TNameVerdict Judge(std::wstring_view target, std::wstring_view text, const PathKindFn& pathKind);
    // The same verdict for the text judged last with one edit made to it,
    // from the edit alone: only the lines it touched are read and judged.
    // nullopt when the edit does not fit that text.
    std::optional<TNameVerdict> JudgeEdit(std::wstring_view target, const classlib::TTextEdit& edit,
                                          const PathKindFn& pathKind);

    // Drops every judgement kept: a folder or a file directly in the target,
    // or the target itself, may have changed on disk.
    void Forget();

private:
    struct TextLine {
        size_t start;
        size_t length;
    };
    struct LineJudgement {
        bool known = false;
        std::wstring fault;  // empty when the line is fine
    };

    std::wstring_view LineOf(const std::wstring& text, const TextLine& line) const {
        return std::wstring_view(text).substr(line.start, line.length);
    }
    // Whether the judgement of target + "\" + line, from the answers for the
    // whole path and (for a nested line that is missing) for its first
    // level, stays right while nothing directly in the target changes.
    static bool AnswerHolds(std::wstring_view line, TPathKind whole, TPathKind firstLevel);
    TNameVerdict JudgeText(std::wstring_view target, const PathKindFn& pathKind);
    // The line whose text or line break holds the character at `position`
    // (the text's end: the last line). There must be lines.
    size_t LineHolding(size_t position) const;
    // Puts `region` in place of the `count` lines from `first`, which stand
    // in text_ from `regionStart` for `oldLength` characters, keeping the
    // judgements of the lines that it shares with them at its start and at
    // its end.
    void ReplaceLines(size_t first, size_t count, size_t regionStart, size_t oldLength, std::wstring_view region);

    std::wstring target_;
    std::wstring text_;                      // the text judged last
    std::vector<TextLine> lines_;            // its lines
    std::vector<TextLine> newLines_;         // room for the lines of the next text
    std::vector<LineJudgement> judgements_;  // one for each line
    std::wstring region_;                    // room for the lines an edit touched
};

}  // namespace folder_tool

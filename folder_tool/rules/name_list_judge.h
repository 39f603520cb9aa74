#pragma once
// The verdict on the list kept from one change of the list to the next, so
// that a keystroke judges again only the lines that it changed.
#include <string>
#include <string_view>
#include <vector>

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
    // Takes the new text and its lines, keeping the judgements of the lines
    // that it shares with the last text at its start and at its end.
    void TakeText(std::wstring_view text);

    std::wstring target_;
    std::wstring text_;                      // the text judged last
    std::vector<TextLine> lines_;            // its lines
    std::vector<TextLine> newLines_;         // room for the lines of the next text
    std::vector<LineJudgement> judgements_;  // one for each line
};

}  // namespace folder_tool

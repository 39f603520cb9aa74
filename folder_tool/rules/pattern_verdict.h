#pragma once
// The OK rules for input with name patterns: every name a pattern stands for
// is judged as a typed one, and what OK would make is summed up for the
// preview line.
#include <cstdint>
#include <string>
#include <string_view>

#include "folder_tool/rules/name_lines.h"
#include "folder_tool/rules/name_patterns.h"
#include "folder_tool/rules/name_verdict.h"

namespace folder_tool {

struct TPatternVerdict {
    TNameVerdict Verdict;
    // How many folders OK makes, and the first and the last of them; a count
    // of 0 when the input holds no brace or its patterns are refused.
    std::uint64_t Count = 0;
    std::wstring First;
    std::wstring Last;
};

// Single-name mode: as JudgeSingleName for a name without braces; otherwise
// the first name that fails is named with the reason it gets.
TPatternVerdict JudgeSinglePattern(std::wstring_view target, std::wstring_view name, const TPatternClock& clock,
                                   const PathKindFn& pathKind);

// Multiple mode: as JudgeNameList for a list without braces; otherwise each
// line is expanded, and the cap holds for the whole list.
TPatternVerdict JudgePatternList(std::wstring_view target, std::wstring_view text, const TPatternClock& clock,
                                 const PathKindFn& pathKind);

// The preview line: how many folders OK makes, the first and the last;
// empty when there is nothing to preview.
std::wstring PatternPreviewText(const TPatternVerdict& verdict);

// The names that OK makes from the input, one a line, in order: the lines
// of an accepted input, each expanded.
std::wstring ExpandedNames(std::wstring_view text, const TPatternClock& clock);

// The one name that a pattern stands for, where exactly one folder is made;
// or, with an empty name, why it is refused.
struct TOnePatternName {
    std::wstring Name;
    std::wstring Reason;
};
TOnePatternName OnePatternName(std::wstring_view text, const TPatternClock& clock);

}  // namespace folder_tool

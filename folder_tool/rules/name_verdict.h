#pragma once
// The two rules that enable OK, one per entry mode, with the reason behind a
// refusal, worked out in one pass so that the state of OK and the reason
// shown never disagree.
#include <functional>
#include <string>
#include <string_view>

#include "classlib/system/folder_utils.h"

namespace folder_tool {

using classlib::TPathKind;
// Answers what a path names on disk: nothing, a folder or a file.
using PathKindFn = std::function<TPathKind(const std::wstring& path)>;

struct TNameVerdict {
    bool Acceptable = false;
    // Why OK stays disabled, for the user; empty when OK is enabled and
    // when nothing has been typed.
    std::wstring Reason;
};

// Single-name mode: the name is not empty, passes the rules, the target
// exists, target + "\" + name does not, and no level of it is a file.
TNameVerdict JudgeSingleName(std::wstring_view target, std::wstring_view name, const PathKindFn& pathKind);

// Multiple mode: the target exists and no line is bad (empty, refused by the
// rules, naming an existing folder below the target, or a file at one of
// its levels). The first bad line
// is named by its number, with the reason a single name would get.
TNameVerdict JudgeNameList(std::wstring_view target, std::wstring_view text, const PathKindFn& pathKind);

// Judges lines of the list one at a time below one target: the whole
// verdict above and the one kept from change to change share it.
class TListLineJudge {
public:
    explicit TListLineJudge(std::wstring_view target);

    // Why the line is bad, without its number; empty when it is fine.
    std::wstring Fault(std::wstring_view line, const PathKindFn& pathKind);

private:
    std::wstring path_;  // target + "\" + the line judged last
    size_t prefixLength_;
};

// The verdicts' answers alone.
bool IsSingleNameAcceptable(std::wstring_view target, std::wstring_view name, const PathKindFn& pathKind);
bool IsNameListAcceptable(std::wstring_view target, std::wstring_view text, const PathKindFn& pathKind);

// The list's verdicts when its target does not exist, and when line
// `number` (from 1) is the first bad one.
TNameVerdict MissingTargetVerdict();
TNameVerdict BadLineVerdict(int number, const std::wstring& fault);

}  // namespace folder_tool

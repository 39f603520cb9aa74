#include "folder_tool/rules/pattern_verdict.h"

#include "classlib/system/program_text.h"
#include "folder_tool/res/text_ids.h"

namespace folder_tool {

namespace {

TNameVerdict Refused(std::wstring reason) { return {false, std::move(reason)}; }

// A verdict with nothing to preview.
TPatternVerdict Unpreviewed(TNameVerdict verdict) {
    TPatternVerdict unpreviewed;
    unpreviewed.Verdict = std::move(verdict);
    return unpreviewed;
}

std::wstring CapText() { return classlib::UiText(IDS_ZOLT_PATTERN_TOO_MANY, {std::to_wstring(kMaxPatternNames)}); }

// Why the first name of the pattern that fails does, naming it; empty when
// every name passes.
std::wstring FirstNameFault(const TNamePattern& pattern, TListLineJudge& judge, const PathKindFn& pathKind) {
    TPatternNames names(pattern);
    for (std::wstring_view name; names.Next(name);) {
        if (const std::wstring fault = judge.Fault(name, pathKind); !fault.empty())
            return classlib::UiText(IDS_ZOLT_NAME_REASON, {name, fault});
    }
    return {};
}

void AddToPreview(const TNamePattern& pattern, TPatternVerdict& verdict) {
    if (verdict.Count == 0) verdict.First = pattern.NameAt(0);
    verdict.Last = pattern.NameAt(pattern.Count() - 1);
    verdict.Count += pattern.Count();
}

}  // namespace

TPatternVerdict JudgeSinglePattern(std::wstring_view target, std::wstring_view name, const TPatternClock& clock,
                                   const PathKindFn& pathKind) {
    const TNamePattern pattern(name, clock);
    if (!pattern.HasBraces()) return Unpreviewed(JudgeSingleName(target, name, pathKind));
    if (pattern.Fault() != TPatternFault::None) return Unpreviewed(Refused(PatternFaultText(pattern)));
    TPatternVerdict verdict;
    AddToPreview(pattern, verdict);
    if (pathKind(std::wstring(target)) != TPathKind::Folder) {
        verdict.Verdict = MissingTargetVerdict();
        return verdict;
    }
    TListLineJudge judge(target);
    std::wstring reason = FirstNameFault(pattern, judge, pathKind);
    verdict.Verdict = {reason.empty(), std::move(reason)};
    return verdict;
}

TPatternVerdict JudgePatternList(std::wstring_view target, std::wstring_view text, const TPatternClock& clock,
                                 const PathKindFn& pathKind) {
    if (text.find_first_of(L"{}") == text.npos) return Unpreviewed(JudgeNameList(target, text, pathKind));
    TPatternVerdict verdict;
    // The first bad line in reading order is named; the lines after it still
    // count, for the cap and the preview.
    bool refused = pathKind(std::wstring(target)) != TPathKind::Folder;
    if (refused) verdict.Verdict = MissingTargetVerdict();
    bool previewed = true;
    TListLineJudge judge(target);
    NameLines lines(text);
    int number = 0;
    for (std::wstring_view line; lines.Next(line);) {
        ++number;
        const TNamePattern pattern(line, clock);
        if (pattern.Fault() == TPatternFault::TooMany ||
            (pattern.Fault() == TPatternFault::None && verdict.Count + pattern.Count() > kMaxPatternNames))
            return Unpreviewed(Refused(CapText()));
        if (pattern.Fault() != TPatternFault::None) {
            if (!refused) verdict.Verdict = BadLineVerdict(number, PatternFaultText(pattern));
            refused = true;
            previewed = false;
            continue;
        }
        AddToPreview(pattern, verdict);
        if (refused) continue;
        const std::wstring fault =
            pattern.HasBraces() ? FirstNameFault(pattern, judge, pathKind) : judge.Fault(line, pathKind);
        if (!fault.empty()) {
            verdict.Verdict = BadLineVerdict(number, fault);
            refused = true;
        }
    }
    if (!refused) verdict.Verdict = {true, {}};
    if (!previewed) return Unpreviewed(std::move(verdict.Verdict));
    return verdict;
}

std::wstring PatternPreviewText(const TPatternVerdict& verdict) {
    if (verdict.Count == 0) return {};
    if (verdict.Count == 1) return classlib::UiText(IDS_ZOLT_PREVIEW_ONE, {verdict.First});
    return classlib::UiText(IDS_ZOLT_PREVIEW_MANY, {std::to_wstring(verdict.Count), verdict.First, verdict.Last});
}

std::wstring ExpandedNames(std::wstring_view text, const TPatternClock& clock) {
    std::wstring names;
    NameLines lines(text);
    for (std::wstring_view line; lines.Next(line);) {
        const TNamePattern pattern(line, clock);
        TPatternNames walk(pattern);
        for (std::wstring_view name; walk.Next(name);) {
            names += name;
            names += L"\r\n";
        }
    }
    return names;
}

TOnePatternName OnePatternName(std::wstring_view text, const TPatternClock& clock) {
    const TNamePattern pattern(text, clock);
    if (pattern.Fault() != TPatternFault::None) return {{}, PatternFaultText(pattern)};
    if (pattern.Count() != 1) return {{}, classlib::UiText(IDS_ZOLT_PATTERN_NOT_ONE)};
    return {pattern.NameAt(0), {}};
}

}  // namespace folder_tool

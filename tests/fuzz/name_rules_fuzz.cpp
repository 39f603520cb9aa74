// The folder-name rules, the two verdicts that enable OK and the names that
// a pattern stands for.
#include <string>
#include <string_view>
#include <vector>

#include "folder_tool/rules/folder_name_rules.h"
#include "folder_tool/rules/name_lines.h"
#include "folder_tool/rules/name_patterns.h"
#include "folder_tool/rules/name_verdict.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using fuzz::Require;
using namespace folder_tool;

constexpr wchar_t kTarget[] = L"C:\\Target";

bool SingleAccepted(std::wstring_view name, const PathKindFn& exists) {
    return JudgeSingleName(kTarget, name, exists).Acceptable;
}

void CheckName(std::wstring_view name, const PathKindFn& exists) {
    const TNameCheck check = CheckFolderName(name);
    Require(IsValidFolderName(name) == (check.Fault == TNameFault::None), "valid exactly when no rule is broken");
    if (check.Fault == TNameFault::ForbiddenCharacter) {
        Require(name.find(check.Character) != name.npos, "the forbidden character named is in the name");
        Require(JudgeSingleName(kTarget, name, exists).Reason.find(check.Character) != std::wstring::npos,
                "the reason names the forbidden character");
    }
    const TNameVerdict single = JudgeSingleName(kTarget, name, exists);
    Require(single.Acceptable == IsSingleNameAcceptable(kTarget, name, exists), "both single-name rules agree");
    Require(single.Acceptable == single.Reason.empty() || name.empty(), "a refusal says why");
    if (name.empty() || name.find_first_of(L"\r\n") != name.npos) return;
    Require(single.Acceptable == JudgeNameList(kTarget, name, exists).Acceptable,
            "a name is accepted exactly when it is accepted as a one-line list");
    Require(single.Acceptable == JudgeNameList(kTarget, std::wstring(name) + L"\r\n", exists).Acceptable,
            "a final line break adds no line");
}

// Without braces, or with only escaped closing ones, a text is its own name.
std::wstring WithoutOpeningBraces(std::wstring_view text) {
    std::wstring name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        name += text[i];
        if (text[i] == L'}' && i + 1 < text.size() && text[i + 1] == L'}') ++i;
    }
    return name;
}

void CheckPattern(std::wstring_view text, const TPatternClock& clock) {
    const TNamePattern pattern(text, clock);
    const bool fault = pattern.Fault() != TPatternFault::None;
    Require(fault == !PatternFaultText(pattern).empty(), "a refusal says why, and only a refusal");
    Require(fault || pattern.Count() <= kMaxPatternNames, "a pattern past the cap is refused");
    Require(pattern.Fault() != TPatternFault::TooMany || pattern.Count() > kMaxPatternNames,
            "refused for the cap only past it");
    Require(pattern.Count() >= 1, "a pattern stands for at least one name");
    Require(pattern.HasBraces() == (text.find_first_of(L"{}") != text.npos), "braces are seen");
    std::uint64_t walked = 0;
    std::wstring first, last;
    TPatternNames names(pattern);
    for (std::wstring_view name; walked <= kMaxPatternNames && names.Next(name); ++walked) {
        if (walked == 0) first = name;
        last = name;
    }
    Require(walked <= kMaxPatternNames, "never more names than the cap");
    Require(walked == (fault ? 0 : pattern.Count()), "the walk gives every counted name");
    if (!fault) {
        Require(first == pattern.NameAt(0) && last == pattern.NameAt(pattern.Count() - 1),
                "the first and last by index are the walk's");
    }
    if (text.find(L'{') == text.npos && pattern.Fault() != TPatternFault::StrayClosingBrace) {
        Require(walked == 1 && first == WithoutOpeningBraces(text), "a text without { expands to itself");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte says whether the target exists and which folders below it do.
    const bool targetExists = (data[0] & 1) != 0;
    const unsigned existingEvery = 2 + (data[0] >> 1) % 7;
    // Some of the others are files.
    const PathKindFn exists = [&](const std::wstring& path) {
        if (path == kTarget) return targetExists ? TPathKind::Folder : TPathKind::Missing;
        if (path.size() % existingEvery != 0) return TPathKind::Missing;
        return path.size() % (2 * existingEvery) == 0 ? TPathKind::File : TPathKind::Folder;
    };
    const std::wstring text = fuzz::Utf16Units(data + 1, size - 1);

    CheckName(text, exists);
    const TPatternClock clock = {1990 + data[0], 1 + data[0] % 12, 1 + data[0] % 28, data[0] % 24, data[0] % 60, 59};
    CheckPattern(text, clock);
    std::vector<std::wstring> lines;
    NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);) {
        lines.emplace_back(line);
        CheckName(line, exists);
        CheckPattern(line, clock);
    }

    const TNameVerdict list = JudgeNameList(kTarget, text, exists);
    Require(list.Acceptable == IsNameListAcceptable(kTarget, text, exists), "both list rules agree");
    bool everyLine = targetExists;
    for (const std::wstring& line : lines) everyLine = everyLine && SingleAccepted(line, exists);
    Require(list.Acceptable == everyLine, "a list is accepted exactly when the target exists and each line is");
    if (!list.Acceptable && targetExists) {
        // The first line that is refused is named, for the reason that a
        // single name gives.
        std::size_t first = 0;
        while (SingleAccepted(lines[first], exists)) ++first;
        if (!lines[first].empty()) {
            const std::wstring reason = JudgeSingleName(kTarget, lines[first], exists).Reason;
            Require(list.Reason == BadLineVerdict(static_cast<int>(first + 1), reason).Reason,
                    "the first bad line is named with the reason a single name gives");
        }
    }
    return 0;
}

// The folder-name rules and the two verdicts that enable OK.
#include <string>
#include <string_view>
#include <vector>

#include "folder_tool/rules/folder_name_rules.h"
#include "folder_tool/rules/name_lines.h"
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
    std::vector<std::wstring> lines;
    NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);) {
        lines.emplace_back(line);
        CheckName(line, exists);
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

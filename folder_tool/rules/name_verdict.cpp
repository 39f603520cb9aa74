#include "folder_tool/rules/name_verdict.h"

#include "classlib/system/program_text.h"
#include "folder_tool/res/text_ids.h"
#include "folder_tool/rules/folder_name_rules.h"
#include "folder_tool/rules/name_lines.h"

namespace folder_tool {

namespace {

TNameVerdict Refused(std::wstring reason) { return {false, std::move(reason)}; }

std::wstring FaultText(const TNameCheck& check) {
    switch (check.Fault) {
        case TNameFault::ForbiddenCharacter:
            return classlib::UiText(IDS_ZOLT_FORBIDDEN_CHARACTER, {std::wstring_view(&check.Character, 1)});
        case TNameFault::DoubledSeparator: return classlib::UiText(IDS_ZOLT_DOUBLED_SEPARATOR);
        case TNameFault::LeadingSeparator: return classlib::UiText(IDS_ZOLT_LEADING_SEPARATOR);
        case TNameFault::OnlySpaces: return classlib::UiText(IDS_ZOLT_ONLY_SPACES);
        case TNameFault::None: break;
    }
    return {};
}

}  // namespace

std::wstring NameFaultText(std::wstring_view name) { return FaultText(CheckFolderName(name)); }

TNameVerdict JudgeSingleName(std::wstring_view target, std::wstring_view name, const FolderExistsFn& folderExists) {
    if (name.empty()) return {};
    if (const TNameCheck check = CheckFolderName(name); check.Fault != TNameFault::None)
        return Refused(FaultText(check));
    std::wstring path(target);
    if (!folderExists(path)) return Refused(classlib::UiText(IDS_ZOLT_TARGET_MISSING));
    path += L'\\';
    path.append(name);
    if (folderExists(path)) return Refused(classlib::UiText(IDS_ZOLT_FOLDER_EXISTS));
    return {true, {}};
}

TNameVerdict JudgeNameList(std::wstring_view target, std::wstring_view text, const FolderExistsFn& folderExists) {
    // The verdict is the same whichever is tested first; a missing target
    // spares a look-up per line.
    if (!folderExists(std::wstring(target))) return MissingTargetVerdict();
    TListLineJudge lineJudge(target);
    NameLines lines(text);
    int number = 0;
    for (std::wstring_view line; lines.Next(line);) {
        ++number;
        if (std::wstring fault = lineJudge.Fault(line, folderExists); !fault.empty())
            return BadLineVerdict(number, fault);
    }
    return {true, {}};
}

TListLineJudge::TListLineJudge(std::wstring_view target) : path_(target) {
    path_ += L'\\';
    prefixLength_ = path_.size();
}

std::wstring TListLineJudge::Fault(std::wstring_view line, const FolderExistsFn& folderExists) {
    if (line.empty()) return classlib::UiText(IDS_ZOLT_EMPTY_LINE);
    // The rules before existence, as for a single name: the system drops
    // trailing spaces from a path, so a line of spaces names the target.
    if (const TNameCheck check = CheckFolderName(line); check.Fault != TNameFault::None) return FaultText(check);
    path_.resize(prefixLength_);  // keeps the storage: no allocation per line
    path_.append(line);
    if (folderExists(path_)) return classlib::UiText(IDS_ZOLT_FOLDER_EXISTS);
    return {};
}

bool IsSingleNameAcceptable(std::wstring_view target, std::wstring_view name, const FolderExistsFn& folderExists) {
    return JudgeSingleName(target, name, folderExists).Acceptable;
}

bool IsNameListAcceptable(std::wstring_view target, std::wstring_view text, const FolderExistsFn& folderExists) {
    return JudgeNameList(target, text, folderExists).Acceptable;
}

TNameVerdict MissingTargetVerdict() { return Refused(classlib::UiText(IDS_ZOLT_TARGET_MISSING)); }

TNameVerdict BadLineVerdict(int number, const std::wstring& fault) {
    return Refused(classlib::UiText(IDS_ZOLT_LINE_REASON, {std::to_wstring(number), fault}));
}

}  // namespace folder_tool

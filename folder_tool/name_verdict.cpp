#include "folder_tool/name_verdict.h"

#include "folder_tool/folder_name_rules.h"

namespace folder_tool {

namespace {

const wchar_t kTargetMissing[] = L"作成先のフォルダーがありません";
const wchar_t kFolderExists[] = L"同じ名前のフォルダーがあります";
const wchar_t kEmptyLine[] = L"空の行です";

TNameVerdict Refused(std::wstring reason) { return {false, std::move(reason)}; }

std::wstring FaultText(const TNameCheck& check) {
    switch (check.Fault) {
        case TNameFault::ForbiddenCharacter: return std::wstring(L"次の文字は使えません: ") + check.Character;
        case TNameFault::DoubledSeparator: return L"\\ を続けて使うことはできません";
        case TNameFault::LeadingSeparator: return L"名前の先頭に \\ は使えません";
        case TNameFault::OnlySpaces: return L"空白だけの名前は使えません";
        case TNameFault::None: break;
    }
    return {};
}

}  // namespace

TNameVerdict JudgeSingleName(std::wstring_view target, std::wstring_view name, const FolderExistsFn& folderExists) {
    if (name.empty()) return {};
    if (const TNameCheck check = CheckFolderName(name); check.Fault != TNameFault::None)
        return Refused(FaultText(check));
    std::wstring path(target);
    if (!folderExists(path)) return Refused(kTargetMissing);
    path += L'\\';
    path.append(name);
    if (folderExists(path)) return Refused(kFolderExists);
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
    if (line.empty()) return kEmptyLine;
    // The rules before existence, as for a single name: the system drops
    // trailing spaces from a path, so a line of spaces names the target.
    if (const TNameCheck check = CheckFolderName(line); check.Fault != TNameFault::None) return FaultText(check);
    path_.resize(prefixLength_);  // keeps the storage: no allocation per line
    path_.append(line);
    if (folderExists(path_)) return kFolderExists;
    return {};
}

TNameVerdict MissingTargetVerdict() { return Refused(kTargetMissing); }

TNameVerdict BadLineVerdict(int number, const std::wstring& fault) {
    return Refused(std::to_wstring(number) + L" 行目: " + fault);
}

}  // namespace folder_tool

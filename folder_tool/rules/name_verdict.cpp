#include "folder_tool/rules/name_verdict.h"

#include <algorithm>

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
        case TNameFault::LevelTooLong: return classlib::UiText(IDS_ZOLT_LEVEL_TOO_LONG);
        case TNameFault::None: break;
    }
    return {};
}

// Why `path`, target + "\" + a name that passes the rules (the name from
// `nameStart`), cannot be made as far as the disk tells.
std::wstring DiskFault(const std::wstring& path, size_t nameStart, const PathKindFn& pathKind) {
    switch (pathKind(path)) {
        case TPathKind::Folder: return classlib::UiText(IDS_ZOLT_FOLDER_EXISTS);
        case TPathKind::File: return classlib::UiText(IDS_ZOLT_FILE_EXISTS);
        case TPathKind::Missing: break;
    }
    // A file at a level above makes the path missing too. The levels are
    // asked from the first while they are folders: below a missing one
    // nothing exists. "." and ".." steps are resolved by the system before it
    // looks, so the levels as typed say nothing then.
    for (size_t start = nameStart; start <= path.size();) {
        const size_t end = std::min(path.find(L'\\', start), path.size());
        if (IsDotLevel(std::wstring_view(path).substr(start, end - start))) return {};
        start = end + 1;
    }
    for (size_t end = path.find(L'\\', nameStart); end != std::wstring::npos; end = path.find(L'\\', end + 1)) {
        switch (pathKind(path.substr(0, end))) {
            case TPathKind::File: return classlib::UiText(IDS_ZOLT_FILE_EXISTS);
            case TPathKind::Missing: return {};
            case TPathKind::Folder: break;
        }
    }
    return {};
}

}  // namespace

TNameVerdict JudgeSingleName(std::wstring_view target, std::wstring_view name, const PathKindFn& pathKind) {
    if (name.empty()) return {};
    if (const TNameCheck check = CheckFolderName(name); check.Fault != TNameFault::None)
        return Refused(FaultText(check));
    std::wstring path(target);
    if (pathKind(path) != TPathKind::Folder) return Refused(classlib::UiText(IDS_ZOLT_TARGET_MISSING));
    path += L'\\';
    const size_t nameStart = path.size();
    path.append(name);
    if (std::wstring fault = DiskFault(path, nameStart, pathKind); !fault.empty()) return Refused(std::move(fault));
    return {true, {}};
}

TNameVerdict JudgeNameList(std::wstring_view target, std::wstring_view text, const PathKindFn& pathKind) {
    // The verdict is the same whichever is tested first; a missing target
    // spares a look-up per line.
    if (pathKind(std::wstring(target)) != TPathKind::Folder) return MissingTargetVerdict();
    TListLineJudge lineJudge(target);
    NameLines lines(text);
    int number = 0;
    for (std::wstring_view line; lines.Next(line);) {
        ++number;
        if (std::wstring fault = lineJudge.Fault(line, pathKind); !fault.empty()) return BadLineVerdict(number, fault);
    }
    return {true, {}};
}

TListLineJudge::TListLineJudge(std::wstring_view target) : path_(target) {
    path_ += L'\\';
    prefixLength_ = path_.size();
}

std::wstring TListLineJudge::Fault(std::wstring_view line, const PathKindFn& pathKind) {
    if (line.empty()) return classlib::UiText(IDS_ZOLT_EMPTY_LINE);
    // The rules before existence, as for a single name: the system drops
    // trailing spaces from a path, so a line of spaces names the target.
    if (const TNameCheck check = CheckFolderName(line); check.Fault != TNameFault::None) return FaultText(check);
    path_.resize(prefixLength_);  // keeps the storage: no allocation per line
    path_.append(line);
    return DiskFault(path_, prefixLength_, pathKind);
}

bool IsSingleNameAcceptable(std::wstring_view target, std::wstring_view name, const PathKindFn& pathKind) {
    return JudgeSingleName(target, name, pathKind).Acceptable;
}

bool IsNameListAcceptable(std::wstring_view target, std::wstring_view text, const PathKindFn& pathKind) {
    return JudgeNameList(target, text, pathKind).Acceptable;
}

TNameVerdict MissingTargetVerdict() { return Refused(classlib::UiText(IDS_ZOLT_TARGET_MISSING)); }

TNameVerdict BadLineVerdict(int number, const std::wstring& fault) {
    return Refused(classlib::UiText(IDS_ZOLT_LINE_REASON, {std::to_wstring(number), fault}));
}

}  // namespace folder_tool

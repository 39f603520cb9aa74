#include "folder_tool/rules/folder_name_rules.h"

#include <algorithm>

namespace folder_tool {

namespace {

// Tested in this order, unit by unit. Comma and semicolon are refused on
// purpose although the file system takes them. Surrogate halves never match.
constexpr std::wstring_view kForbidden = L"/:,;*?<>|";
constexpr wchar_t kIdeographicSpace = L'\u3000';

bool ConsistsOnlyOf(std::wstring_view name, wchar_t c) {
    return static_cast<size_t>(std::count(name.begin(), name.end(), c)) == name.size();
}

}  // namespace

TNameCheck CheckFolderName(std::wstring_view name) {
    if (const size_t at = name.find_first_of(kForbidden); at != std::wstring_view::npos)
        return {TNameFault::ForbiddenCharacter, name[at]};
    if (name.find(L"\\\\") != std::wstring_view::npos) return {TNameFault::DoubledSeparator};
    if (!name.empty() && name.front() == L'\\') return {TNameFault::LeadingSeparator};
    if (ConsistsOnlyOf(name, L' ') || ConsistsOnlyOf(name, kIdeographicSpace)) return {TNameFault::OnlySpaces};
    return {};
}

bool IsValidFolderName(std::wstring_view name) { return CheckFolderName(name).Fault == TNameFault::None; }

}  // namespace folder_tool

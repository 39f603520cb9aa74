#include "folder_tool/rules/folder_name_rules.h"

#include <algorithm>

namespace folder_tool {

namespace {

// Tested in this order, unit by unit. Comma and semicolon are refused on
// purpose although the file system takes them. Surrogate halves never match.
constexpr std::wstring_view kForbidden = L"/:,;*?<>|";
constexpr wchar_t kIdeographicSpace = L'\u3000';
// The most UTF-16 units that the file system takes for one name.
constexpr size_t kLongestStoredName = 255;

bool ConsistsOnlyOf(std::wstring_view name, wchar_t c) {
    return static_cast<size_t>(std::count(name.begin(), name.end(), c)) == name.size();
}

// Counted as stored: the file system drops a level's trailing dots and spaces.
bool HasTooLongLevel(std::wstring_view name) {
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find(L'\\', start), name.size());
        const std::wstring_view level = name.substr(start, end - start);
        if (level.size() > kLongestStoredName && level.find_last_not_of(L". ") + 1 > kLongestStoredName) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

TNameCheck CheckFolderName(std::wstring_view name) {
    if (const size_t at = name.find_first_of(kForbidden); at != std::wstring_view::npos)
        return {TNameFault::ForbiddenCharacter, name[at]};
    if (name.find(L"\\\\") != std::wstring_view::npos) return {TNameFault::DoubledSeparator};
    if (!name.empty() && name.front() == L'\\') return {TNameFault::LeadingSeparator};
    if (ConsistsOnlyOf(name, L' ') || ConsistsOnlyOf(name, kIdeographicSpace)) return {TNameFault::OnlySpaces};
    if (HasTooLongLevel(name)) return {TNameFault::LevelTooLong};
    return {};
}

bool IsDotLevel(std::wstring_view level) {
    return level.find(L'.') != std::wstring_view::npos && level.find_first_not_of(L". ") == std::wstring_view::npos;
}

bool IsValidFolderName(std::wstring_view name) { return CheckFolderName(name).Fault == TNameFault::None; }

}  // namespace folder_tool

#include "folder_tool/folder_name_rules.h"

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

bool IsValidFolderName(std::wstring_view name) {
    if (name.find_first_of(kForbidden) != std::wstring_view::npos) return false;
    if (name.find(L"\\\\") != std::wstring_view::npos) return false;
    if (!name.empty() && name.front() == L'\\') return false;
    if (ConsistsOnlyOf(name, L' ')) return false;
    return !ConsistsOnlyOf(name, kIdeographicSpace);
}

}  // namespace folder_tool

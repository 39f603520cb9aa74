#include "folder_tool/rules/folder_name_rules.h"

namespace folder_tool {

namespace {

// Comma and semicolon are refused on purpose although the file system takes
// them. All lie below 128, so surrogate halves never match.
constexpr std::wstring_view kForbidden = L"/:,;*?<>|";
constexpr wchar_t kIdeographicSpace = L'\u3000';

struct TForbiddenTable {
    bool Forbidden[128] = {};
    constexpr TForbiddenTable() {
        for (const wchar_t c : kForbidden) Forbidden[c] = true;
    }
};
constexpr TForbiddenTable kForbiddenTable;

}  // namespace

// One pass over the name, since a pattern has thousands judged on every
// keystroke; the rules still come out in their order: the first forbidden
// character, then a doubled separator, a leading one, only spaces.
TNameCheck CheckFolderName(std::wstring_view name) {
    bool doubled = false;
    bool onlySpaces = true;
    bool onlyIdeographicSpaces = true;
    wchar_t previous = 0;
    for (const wchar_t c : name) {
        if (static_cast<unsigned>(c) < 128 && kForbiddenTable.Forbidden[c]) return {TNameFault::ForbiddenCharacter, c};
        doubled = doubled || (c == L'\\' && previous == L'\\');
        onlySpaces = onlySpaces && c == L' ';
        onlyIdeographicSpaces = onlyIdeographicSpaces && c == kIdeographicSpace;
        previous = c;
    }
    if (doubled) return {TNameFault::DoubledSeparator};
    if (!name.empty() && name.front() == L'\\') return {TNameFault::LeadingSeparator};
    if (onlySpaces || onlyIdeographicSpaces) return {TNameFault::OnlySpaces};
    return {};
}

bool IsValidFolderName(std::wstring_view name) { return CheckFolderName(name).Fault == TNameFault::None; }

}  // namespace folder_tool

#include "folder_tool/rules/folder_name_rules.h"

namespace folder_tool {

namespace {

constexpr wchar_t kIdeographicSpace = L'\u3000';
// The most UTF-16 units that the file system takes for one name.
constexpr size_t kLongestStoredName = 255;

// Comma and semicolon are refused on purpose although the file system takes
// them. Surrogate halves never match.
bool IsForbidden(wchar_t c) {
    switch (c) {
        case L'/':
        case L':':
        case L',':
        case L';':
        case L'*':
        case L'?':
        case L'<':
        case L'>':
        case L'|': return true;
        default: return false;
    }
}

}  // namespace

TNameCheck CheckFolderName(std::wstring_view name) {
    // One pass gathers what every rule needs (patterns judge thousands of
    // names a keystroke); the faults are told in the order of the rules.
    bool doubled = false;
    bool onlySpaces = true;
    bool onlyIdeographicSpaces = true;
    bool tooLong = false;
    size_t levelStart = 0;
    size_t levelKept = 0;  // the level's end without its trailing dots and spaces, which the system drops
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == L'\\') {
            // Counted as stored.
            tooLong = tooLong || (i - levelStart > kLongestStoredName && levelKept - levelStart > kLongestStoredName);
            doubled = doubled || (i < name.size() && i > 0 && name[i - 1] == L'\\');
            levelStart = levelKept = i + 1;
            if (i == name.size()) break;
        } else if (IsForbidden(name[i])) {
            return {TNameFault::ForbiddenCharacter, name[i]};
        } else if (name[i] != L'.' && name[i] != L' ') {
            levelKept = i + 1;
        }
        onlySpaces = onlySpaces && name[i] == L' ';
        onlyIdeographicSpaces = onlyIdeographicSpaces && name[i] == kIdeographicSpace;
    }
    if (doubled) return {TNameFault::DoubledSeparator};
    if (!name.empty() && name.front() == L'\\') return {TNameFault::LeadingSeparator};
    if (onlySpaces || onlyIdeographicSpaces) return {TNameFault::OnlySpaces};
    if (tooLong) return {TNameFault::LevelTooLong};
    return {};
}

bool IsDotLevel(std::wstring_view level) {
    bool dot = false;
    for (const wchar_t c : level) {
        if (c != L'.' && c != L' ') return false;
        dot = dot || c == L'.';
    }
    return dot;
}

bool IsValidFolderName(std::wstring_view name) { return CheckFolderName(name).Fault == TNameFault::None; }

}  // namespace folder_tool

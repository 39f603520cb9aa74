#pragma once
// The rules that a typed folder name must pass, before the disk is asked.
#include <string_view>

namespace folder_tool {

// The first rule that a name breaks, in the order the rules are tested.
enum class TNameFault { None, ForbiddenCharacter, DoubledSeparator, LeadingSeparator, OnlySpaces, LevelTooLong };

struct TNameCheck {
    TNameFault Fault = TNameFault::None;
    wchar_t Character = 0;  // the first forbidden character of the name
};

// Why a typed name is not acceptable as a new folder below the target, if
// it is not.
TNameCheck CheckFolderName(std::wstring_view name);

// ".", ".." and the like: the file system drops trailing dots and spaces, so
// a level made of them alone may climb out of the folder it is in.
bool IsDotLevel(std::wstring_view level);

// Whether a typed name is acceptable as a new folder below the target. Single
// backslashes inside the name denote nested folders.
bool IsValidFolderName(std::wstring_view name);

}  // namespace folder_tool

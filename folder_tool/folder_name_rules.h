#pragma once
#include <string_view>

namespace folder_tool {

// Whether a typed name is acceptable as a new folder below the target. Single
// backslashes inside the name denote nested folders.
bool IsValidFolderName(std::wstring_view name);

}  // namespace folder_tool

#pragma once
// Whether two paths name the same folder, by their text.
#include <string_view>

namespace folder_tool {

// Case is ignored, as the file system ignores it, and so is one trailing
// backslash that is not part of a drive root. An empty path is no folder.
bool IsSameFolder(std::wstring_view a, std::wstring_view b);

}  // namespace folder_tool

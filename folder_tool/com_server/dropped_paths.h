#pragma once
// The items in a data object that Explorer hands to a drop target.
#include <windows.h>
#include <objidl.h>

#include <string>
#include <vector>

namespace folder_tool {

// The full paths of the items, in their order: from the file list
// (CF_HDROP), or from the shell's list of item IDs where there is no file
// list. An item that is not in the file system gives an empty path. Empty
// when the object offers neither.
std::vector<std::wstring> DroppedPaths(IDataObject& data);

}  // namespace folder_tool

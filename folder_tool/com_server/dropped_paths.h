#pragma once
// The items in a data object that Explorer hands to a drop target.
#include <windows.h>
#include <objidl.h>

#include <string>
#include <vector>

namespace folder_tool {

// The full paths of the items, in their order, into `paths`: from the file
// list (CF_HDROP), or from the shell's list of item IDs where there is no
// file list. An item that is not in the file system gives an empty path.
// S_OK with at least one item; DV_E_FORMATETC when the object offers
// neither format; E_INVALIDARG when the block is malformed or holds no item.
HRESULT DroppedPaths(IDataObject& data, std::vector<std::wstring>& paths);

}  // namespace folder_tool

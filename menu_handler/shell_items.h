#pragma once
// What the commands read from the items and the view that Explorer hands them.
#include <windows.h>
#include <objidl.h>
#include <shobjidl.h>

#include <string>

namespace menu_handler {

// The file-system path of the first item.
HRESULT FirstItemPath(IShellItemArray& items, std::wstring& path);

// The file-system path of the folder that the view of `site` shows: the
// site of a command on a folder's background is that folder's view.
HRESULT SiteFolderPath(IUnknown& site, std::wstring& path);

// A data object of all the items, as a drag from Explorer carries them.
HRESULT ItemsDataObject(IShellItemArray& items, IDataObject** data);

}  // namespace menu_handler

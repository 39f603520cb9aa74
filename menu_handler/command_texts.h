#pragma once
// What both commands show in the menu, handed out as IExplorerCommand hands
// out text: a copy that the caller frees with CoTaskMemFree.
#include <windows.h>

namespace menu_handler {

// The text `id` of this DLL's table in the user's language. It reads the
// DLL's own resources, already in memory: no disk, no registry.
HRESULT CopyTitle(unsigned id, LPWSTR* title) noexcept;

// ZOLT.exe's icon, as a reference to its resource ("<path>,-<id>").
HRESULT CopyIconReference(LPWSTR* icon) noexcept;

}  // namespace menu_handler

#pragma once
// Explorer's open folder windows, reached through the shell's list of its
// windows, and the selection of a new folder in one of them.
#include <windows.h>

#include <string>

namespace folder_tool {

// Selects the folder `name` in the Explorer window that shows `target`
// (SelectNewFolder). COM is joined for the time of the call only, and every
// call to Explorer is bounded, so a window that does not answer costs a
// fraction of a second at most. Nothing happens when no Explorer folder
// window is open.
void SelectInExplorer(const std::wstring& target, const std::wstring& name, HWND preferred);

}  // namespace folder_tool

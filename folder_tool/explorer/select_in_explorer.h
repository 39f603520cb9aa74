#pragma once
// Selecting a new folder in Explorer's open folder windows, reached through
// the shell's list of its windows.
#include <windows.h>

#include <string>

namespace folder_tool {

// Selects the folder `name` in the Explorer window that shows `target`
// (SelectNewFolder). Explorer is asked only when every one of its folder
// windows, and its desktop, answers a message at once; its calls then run
// under the same deadline, so that 300 ms is the most this costs in all,
// however many windows Explorer has open. COM is joined for the time of the
// call only. Nothing happens when no Explorer folder window is open.
void SelectInExplorer(const std::wstring& target, const std::wstring& name, HWND preferred);

}  // namespace folder_tool

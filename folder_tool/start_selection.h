#pragma once
// The items that a drop on ZOLT's class handed over before the main window
// was made: the window opens on them instead of the command line's folder.
#include <string>
#include <vector>

namespace folder_tool {

void SetStartSelection(std::vector<std::wstring> items);

// The items handed over, once; empty when none were.
std::vector<std::wstring> TakeStartSelection();

}  // namespace folder_tool

#pragma once
// The Explorer window that lay behind the program when it started, and its
// refresh after OK.
#include <windows.h>

#include <functional>
#include <string_view>

namespace folder_tool {

// Whether a window of this class is an Explorer folder window.
bool IsExplorerFolderWindow(std::wstring_view className);

// Looks at the first visible window below the application's hidden window.
// Returns it when it is an Explorer folder window; when it is a taskbar that
// is not always on top, returns the window below it if that is an Explorer
// folder window. Otherwise returns `current` unchanged. The taskbar's state
// is asked for only when the taskbar lies there.
HWND FindExplorerWindow(HWND appWindow, HWND current, const std::function<bool()>& isTaskbarAlwaysOnTop);

// Posts F5 down and up, which makes Explorer refresh its view.
void PostExplorerRefresh(HWND explorer);

}  // namespace folder_tool

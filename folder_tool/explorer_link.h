#pragma once
// Finding the Explorer window the program was started from, and asking it to
// show new folders.
#include <windows.h>

#include <functional>

namespace folder_tool {

// Looks at the first visible window below the application's hidden window.
// Returns it when it is an Explorer folder window; when it is a taskbar that
// is not always on top, returns the window below it if that is an Explorer
// folder window. Otherwise returns `current` unchanged. The taskbar's state
// is asked for only when the taskbar lies there.
HWND FindExplorerWindow(HWND appWindow, HWND current, const std::function<bool()>& isTaskbarAlwaysOnTop);

// Whether an Explorer folder window is open and the threads of every one
// of them, and of the shell's desktop window, take a message within
// `timeoutMs` each. Calls into Explorer go only to threads that answer.
bool ExplorerWindowsAnswer(DWORD timeoutMs);

// Posts F5 down and up, which makes Explorer refresh its view.
void PostExplorerRefresh(HWND explorer);

}  // namespace folder_tool

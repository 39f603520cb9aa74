#pragma once
// Finding the Explorer window the program was started from, and asking it to
// show new folders.
#include <windows.h>

#include <functional>
#include <vector>

#include "classlib/system/deadline.h"

namespace folder_tool {

// Looks at the first visible window below the application's hidden window.
// Returns it when it is an Explorer folder window; when it is a taskbar that
// is not always on top, returns the window below it if that is an Explorer
// folder window. Otherwise returns `current` unchanged. The taskbar's state
// is asked for only when the taskbar lies there.
HWND FindExplorerWindow(HWND appWindow, HWND current, const std::function<bool()>& isTaskbarAlwaysOnTop);

// Whether an Explorer folder window is open and the threads of every one
// of them, and of the shell's desktop window, take a message before the
// deadline. Calls into Explorer go only to threads that answer.
bool ExplorerWindowsAnswer(const classlib::TDeadline& deadline);

// Asks the thread behind a window to take a message within `timeoutMs`.
using AnswerFn = std::function<bool(HWND window, DWORD timeoutMs)>;

// Whether every window answers, each asked in turn with the time that is
// left: all of them together never take longer than the deadline allows.
bool AllAnswerBefore(const std::vector<HWND>& windows, const classlib::TDeadline& deadline, const AnswerFn& answers);

// Posts F5 down and up, which makes Explorer refresh its view.
void PostExplorerRefresh(HWND explorer);

}  // namespace folder_tool

#pragma once
// How long Explorer may keep the program waiting: its windows are asked to
// take a message first, all of them within one deadline, and calls go only
// to an Explorer that answers.
#include <windows.h>

#include <functional>
#include <vector>

#include "classlib/system/deadline.h"

namespace folder_tool {

// Whether an Explorer folder window is open and the threads of every one
// of them, and of the shell's desktop window, take a message before the
// deadline.
bool ExplorerWindowsAnswer(const classlib::TDeadline& deadline);

// Asks the thread behind a window to take a message within `timeoutMs`.
using AnswerFn = std::function<bool(HWND window, DWORD timeoutMs)>;

// Whether every window answers, each asked in turn with the time that is
// left: all of them together never take longer than the deadline allows.
bool AllAnswerBefore(const std::vector<HWND>& windows, const classlib::TDeadline& deadline, const AnswerFn& answers);

}  // namespace folder_tool

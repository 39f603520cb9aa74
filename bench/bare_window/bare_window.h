#pragma once
// The least a Win32 program can do to be ready for typing: one window with
// one edit field that holds the focus. BareWindow.exe runs it, and the
// start-up probe runs the same code under its timers.
#include <windows.h>

namespace bench {

// Registers the class, shows the window and runs its message loop until the
// window is closed. Returns the exit code.
int RunBareWindow(HINSTANCE instance, int show);

}  // namespace bench

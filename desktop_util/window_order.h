#pragma once
// Z-order and topmost helpers. None of them keeps state or reports beyond its
// result.
#include <windows.h>

namespace desktop_util {

// Moves `window` into (true) or out of the always-on-top group. The window is
// also shown and activated. True when the window manager accepted it.
bool SetTopMost(HWND window, bool onTop);

// The first window below `start` in the Z-order whose style has WS_VISIBLE,
// or nullptr. `start` itself is never returned.
HWND NextVisibleWindow(HWND start);

// True when the shell reports the taskbar as always on top.
bool IsTaskbarAlwaysOnTop();

}  // namespace desktop_util

#pragma once
// Reading a top-level window's bounds and the taskbar, testing whether a
// window lies off every monitor, and moving it to a fixed place on the
// primary screen. Nothing here throws or shows anything.
#include <windows.h>

#include "desktop_util/placement_math.h"

namespace desktop_util {

// False when the rectangle cannot be read or the window is minimised (its
// rectangle is then the parked position); the rectangle holds what the system
// gave in either case.
bool TryGetWindowRect(HWND window, RECT& rect);
// The outputs are written only when the result is true.
bool GetWindowBounds(HWND window, int& x, int& y, int& width, int& height);
TTaskbarEdge GetTaskbarEdge(RECT& taskbar);
bool IsOffScreen(int x, int y, int width, int height);
void PlaceWindow(HWND window, TScreenPlace place);
// Centres a window that lies off every monitor; maximised and minimised windows stay.
void EnsureWindowOnScreen(HWND window);

}  // namespace desktop_util

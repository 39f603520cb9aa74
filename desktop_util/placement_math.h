#pragma once
// The arithmetic of screen placement, as pure functions of the screen facts
// (work area, taskbar, monitor lookup) so that any screen can be described.
#include <windows.h>

#include <functional>

namespace desktop_util {

// The screen edge at which the taskbar sits.
enum TTaskbarEdge : int { teNone = -1, teTop = 0, teBottom = 1, teLeft = 2, teRight = 3 };

// Fixed places on the primary screen. Values outside 0..14 are accepted and keep the bounds.
enum TScreenPlace : int {
    spFullHeight,
    spFullWidth,
    spTop,
    spBottom,
    spLeft,
    spRight,
    spTopLeft,
    spTopRight,
    spBottomLeft,
    spBottomRight,
    spCenter,
    spTopHalf,
    spBottomHalf,
    spLeftHalf,
    spRightHalf,
};

struct TWindowBounds {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TWindowBounds&, const TWindowBounds&) = default;
};

// Maps the shell's ABE_* value to the taskbar edge code.
TTaskbarEdge TaskbarEdgeFromShellEdge(UINT shellEdge);

// Gives back to the work area what the taskbar took at its edge.
RECT AdjustWorkArea(RECT workArea, const RECT& taskbar, TTaskbarEdge edge);

// The bounds of a window moved to a place within the adjusted work area.
TWindowBounds PlaceBounds(const RECT& area, const TWindowBounds& bounds, TScreenPlace place);

// True when none of the window's corner pixels and its centre lies on a monitor. The points are
// asked in a fixed order and the asking stops at the first one on a monitor.
bool IsOffScreenWith(const TWindowBounds& bounds, const std::function<bool(POINT)>& isOnMonitor);

}  // namespace desktop_util

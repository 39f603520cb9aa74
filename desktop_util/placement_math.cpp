/*
 * Works out window positions from plain rectangles, without asking the system or keeping state.
 * For a placement, the shell's edge code is translated first, the work area is then widened by the
 * taskbar, and the result is turned into new bounds. The off-screen test stands apart: its caller
 * uses it to decide whether a window needs placing at all.
 */
#include "desktop_util/placement_math.h"

#include <shellapi.h>

namespace desktop_util {

// A plain cast would not do: the shell numbers left, top, right, bottom from 0, in another order
// than TTaskbarEdge.
TTaskbarEdge TaskbarEdgeFromShellEdge(UINT shellEdge) {
    switch (shellEdge) {
        case ABE_TOP: return teTop;
        case ABE_BOTTOM: return teBottom;
        case ABE_LEFT: return teLeft;
        case ABE_RIGHT: return teRight;
        default: return teNone;
    }
}

// A taskbar at the top from 0 to 40 leaves a work area starting at 40, and 40 - 40 gives 0 again.
// At the bottom, from 1040 to 1080, its thickness is added: 1040 + 40 = 1080.
RECT AdjustWorkArea(RECT workArea, const RECT& taskbar, TTaskbarEdge edge) {
    switch (edge) {
        case teTop: workArea.top -= taskbar.bottom; break;
        case teBottom: workArea.bottom += taskbar.bottom - taskbar.top; break;
        case teLeft: workArea.left -= taskbar.right; break;
        case teRight: workArea.right += taskbar.right - taskbar.left; break;
        case teNone: break;
    }
    return workArea;
}

TWindowBounds PlaceBounds(const RECT& area, const TWindowBounds& bounds, TScreenPlace place) {
    // Built-in division truncates toward zero, which is what the halving needs.
    const int fullWidth = area.right - area.left;
    const int fullHeight = area.bottom - area.top;
    // The X that sets the window flush with the right edge; negative when the window is wider than
    // the area's right coordinate.
    const int right = area.right - bounds.Width;
    const int bottom = area.bottom - bounds.Height;
    // Starting from a copy keeps whatever a case does not set: spTop changes Y alone, and an
    // unknown place changes nothing.
    TWindowBounds b = bounds;
    switch (place) {
        case spFullHeight:
            b.Y = area.top;
            b.Height = fullHeight;
            break;
        case spFullWidth:
            b.X = area.left;
            b.Width = fullWidth;
            break;
        case spTop: b.Y = area.top; break;
        case spBottom: b.Y = bottom; break;
        case spLeft: b.X = area.left; break;
        case spRight: b.X = right; break;
        case spTopLeft:
            b.X = area.left;
            b.Y = area.top;
            break;
        case spTopRight:
            b.X = right;
            b.Y = area.top;
            break;
        case spBottomLeft:
            b.X = area.left;
            b.Y = bottom;
            break;
        case spBottomRight:
            b.X = right;
            b.Y = bottom;
            break;
        case spCenter:
            // An 800 x 600 window in an area from (0, 0) to (1920, 1080) has right 1120 and bottom
            // 480, so it lands at (560, 240).
            b.X = right / 2;
            b.Y = bottom / 2;
            break;
        // The halves measure from the origin, not from the area's left and top.
        case spTopHalf: b = {area.left, area.top, area.right, area.bottom / 2}; break;
        case spBottomHalf: b = {area.left, area.bottom / 2, area.right, area.bottom / 2}; break;
        case spLeftHalf: b = {area.left, area.top, area.right / 2, fullHeight}; break;
        case spRightHalf: b = {area.right / 2, area.top, area.right / 2, fullHeight}; break;
    }
    return b;
}

bool IsOffScreenWith(const TWindowBounds& bounds, const std::function<bool(POINT)>& isOnMonitor) {
    const LONG left = bounds.X;
    const LONG top = bounds.Y;
    // The window's own last column and row: a window whose right or bottom
    // edge merely touches a monitor shows not one pixel on it.
    const LONG right = bounds.X + bounds.Width - 1;
    // With Y = -600 and Height = 600 this is -1, so a window ending just above a monitor that
    // starts at 0 does not count as on it.
    const LONG bottom = bounds.Y + bounds.Height - 1;
    // The centre catches a window larger than the monitor, whose corners can all lie outside while
    // it covers the screen.
    const POINT points[] = {
        {left, top},
        {right, bottom},
        {right, top},
        {left, bottom},
        {bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2},
    };
    for (const POINT& point : points)
        if (isOnMonitor(point)) return false;
    return true;
}

}  // namespace desktop_util

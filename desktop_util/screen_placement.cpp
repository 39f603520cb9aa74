#include "desktop_util/screen_placement.h"

#include <shellapi.h>

#include "classlib/ui/screen.h"

namespace desktop_util {
namespace {

RECT PrimaryWorkArea() {
    RECT area{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        area = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return area;
}

}  // namespace

bool TryGetWindowRect(HWND window, RECT& rect) {
    if (!::GetWindowRect(window, &rect)) return false;
    // A minimised window's rectangle is where the system parks it, not where
    // it will be. Only the window's state says so: a window that merely stands
    // at the parked position (a hand-edited settings file) has real bounds.
    return !::IsIconic(window);
}

bool GetWindowBounds(HWND window, int& x, int& y, int& width, int& height) {
    RECT rect{};
    if (!TryGetWindowRect(window, rect)) return false;
    x = rect.left;
    y = rect.top;
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
    return true;
}

TTaskbarEdge GetTaskbarEdge(RECT& taskbar) {
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    if (!::SHAppBarMessage(ABM_GETTASKBARPOS, &data)) {
        // No taskbar to report: nothing to give back to the work area.
        taskbar = RECT{};
        return teNone;
    }
    taskbar = data.rc;
    return TaskbarEdgeFromShellEdge(data.uEdge);
}

bool IsOffScreen(int x, int y, int width, int height) {
    return IsOffScreenWith({x, y, width, height},
                           [](POINT point) { return classlib::Screen().MonitorFromPoint(point) != nullptr; });
}

void PlaceWindow(HWND window, TScreenPlace place) {
    RECT taskbar{};
    const TTaskbarEdge edge = GetTaskbarEdge(taskbar);
    const RECT area = AdjustWorkArea(PrimaryWorkArea(), taskbar, edge);
    TWindowBounds bounds;
    if (!GetWindowBounds(window, bounds.X, bounds.Y, bounds.Width, bounds.Height)) return;
    const TWindowBounds placed = PlaceBounds(area, bounds, place);
    ::MoveWindow(window, placed.X, placed.Y, placed.Width, placed.Height, TRUE);
}

void EnsureWindowOnScreen(HWND window) {
    if (::IsZoomed(window)) return;
    TWindowBounds bounds;
    if (GetWindowBounds(window, bounds.X, bounds.Y, bounds.Width, bounds.Height) &&
        !IsOffScreen(bounds.X, bounds.Y, bounds.Width, bounds.Height))
        return;
    PlaceWindow(window, spCenter);
}

}  // namespace desktop_util

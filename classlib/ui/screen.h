#pragma once
// What the layer knows of the screen: the menu font and the monitors.
#include <windows.h>

#include <string>

namespace classlib {

class TScreen {
public:
    // The face name of the system's menu font.
    std::wstring MenuFontName() const;
    // The monitor that contains the point, or null when none does.
    HMONITOR MonitorFromPoint(POINT point) const { return ::MonitorFromPoint(point, MONITOR_DEFAULTTONULL); }
};

TScreen& Screen();

}  // namespace classlib

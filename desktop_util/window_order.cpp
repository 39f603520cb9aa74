#include "desktop_util/window_order.h"

#include <shellapi.h>

namespace desktop_util {

bool SetTopMost(HWND window, bool onTop) {
    // No SWP_NOACTIVATE: applying the choice also shows and activates the window.
    return ::SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW) != FALSE;
}

HWND NextVisibleWindow(HWND start) {
    for (HWND window = ::GetWindow(start, GW_HWNDNEXT); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        if (static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)) & WS_VISIBLE) return window;
    }
    return nullptr;
}

bool IsTaskbarAlwaysOnTop() {
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    return (::SHAppBarMessage(ABM_GETSTATE, &data) & ABS_ALWAYSONTOP) != 0;
}

}  // namespace desktop_util

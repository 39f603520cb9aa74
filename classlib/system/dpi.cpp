#include "classlib/system/dpi.h"

#include "classlib/system/unique_handle.h"

namespace classlib {

int MonitorPPI(POINT point) {
    // Looked up at run time: the call exists only from Windows 8.1 on.
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = [] {
        // Kept loaded on purpose until the process ends: the pointer into it
        // is used for as long.
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore ? reinterpret_cast<GetDpiForMonitorFn>(
                            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                      : nullptr;
    }();
    if (getDpiForMonitor != nullptr) {
        UINT x = 0, y = 0;
        const int effectiveDpi = 0;
        if (SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), effectiveDpi, &x, &y)) &&
            y != 0)
            return static_cast<int>(y);
    }
    const UniqueHdcScreen screen(GetDC(nullptr));
    const int ppi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
    return ppi > 0 ? ppi : 96;
}

}  // namespace classlib

/*
 * Gets each measure from a per-DPI call of the system where there is one, and otherwise scales the
 * plain call's answer from the system DPI. Those calls are looked up by name on first use, and the
 * result, null included, is kept in a function-local static. SystemPPI is the base of the scaling
 * and also MonitorPPI's last resort. A forced value reaches only MonitorPPI; the other functions
 * go by the ppi they are given.
 */
#include "classlib/system/dpi.h"

#include "classlib/system/unique_handle.h"

namespace classlib {

namespace {

// A function of user32 (always loaded) that older systems lack, or null.
template <typename Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The DPI that the plain metrics and frames answer for.
int SystemPPI() {
    const UniqueHdcScreen screen(GetDC(nullptr));
    const int ppi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : kDesignPPI;
    // Callers divide by this through ScalePixels, and MulDiv answers -1 for a zero divisor, so
    // zero must not get out.
    return ppi > 0 ? ppi : kDesignPPI;
}

int forcedMonitorPPI = 0;

}  // namespace

void ForceMonitorPPI(int ppi) { forcedMonitorPPI = ppi; }

int MonitorPPI(POINT point) {
    if (forcedMonitorPPI != 0) return forcedMonitorPPI;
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
        // A point outside every monitor takes the nearest one.
        if (SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), effectiveDpi, &x, &y)) &&
            y != 0)
            return static_cast<int>(y);
    }
    return SystemPPI();
}

// MulDiv keeps the product in 64 bits and rounds halves away from zero: 5 pixels from 96 to 144
// make 7.5, so 8.
int ScalePixels(int pixels, int toPPI, int fromPPI) { return MulDiv(pixels, toPPI, fromPPI); }

int SystemMetricForPPI(int index, int ppi) {
    using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
    static const auto forDpi = User32Function<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    if (forDpi != nullptr) return forDpi(index, static_cast<UINT>(ppi));
    return ScalePixels(GetSystemMetrics(index), ppi, SystemPPI());
}

void AdjustWindowRectForPPI(RECT& rect, DWORD style, DWORD exStyle, int ppi) {
    using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto forDpi = User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    if (forDpi != nullptr && forDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(ppi))) return;
    // Adjusting an empty rectangle leaves just the frame's offsets, left and top negative, so the
    // client size is not scaled. At 144 over a system DPI of 96, a left of -8 moves rect.left by
    // -12.
    RECT frame{};
    if (!AdjustWindowRectEx(&frame, style, FALSE, exStyle)) return;
    const int systemPPI = SystemPPI();
    rect.left += ScalePixels(frame.left, ppi, systemPPI);
    rect.top += ScalePixels(frame.top, ppi, systemPPI);
    rect.right += ScalePixels(frame.right, ppi, systemPPI);
    rect.bottom += ScalePixels(frame.bottom, ppi, systemPPI);
}

bool MessageFontForPPI(LOGFONTW& font, int ppi) {
    using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
    static const auto forDpi = User32Function<SystemParametersInfoForDpiFn>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (forDpi != nullptr && forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, static_cast<UINT>(ppi))) {
        font = metrics.lfMessageFont;
        return true;
    }
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return false;
    font = metrics.lfMessageFont;
    // A negative lfHeight keeps its sign: -12 at 96 becomes -18 at 144.
    font.lfHeight = ScalePixels(font.lfHeight, ppi, SystemPPI());
    return true;
}

}  // namespace classlib

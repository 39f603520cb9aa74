#pragma once
// Pixels per inch: of a monitor, the scaling between two of them, and the
// system's measures (metrics, window frames) at a given one.
#include <windows.h>

namespace classlib {

// Forms are designed at this many pixels per inch.
constexpr int kDesignPPI = 96;

// Pixels per inch of the monitor at a point, 96 where the system cannot tell.
int MonitorPPI(POINT point);
// Tests stand in for the monitors with this: from now on every monitor has
// `ppi` pixels per inch, or again its own with 0.
void ForceMonitorPPI(int ppi);

// `pixels` measured at `fromPPI`, as they measure at `toPPI`, rounded to the
// nearest whole pixel.
int ScalePixels(int pixels, int toPPI, int fromPPI = kDesignPPI);

// GetSystemMetrics for a window shown at `ppi`. Systems before Windows 10
// answer only for their own DPI; that answer is scaled then.
int SystemMetricForPPI(int index, int ppi);

// AdjustWindowRectEx (without a menu) for a window shown at `ppi`, with the
// frame of older systems scaled the same way.
void AdjustWindowRectForPPI(RECT& rect, DWORD style, DWORD exStyle, int ppi);

// The font of message boxes shown at `ppi`; older systems' font is scaled.
// False when the system does not say.
bool MessageFontForPPI(LOGFONTW& font, int ppi);

}  // namespace classlib

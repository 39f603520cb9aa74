#pragma once
// Pixels per inch of the monitor at a point, 96 where the system cannot tell.
#include <windows.h>

namespace classlib {

// Forms are designed at this many pixels per inch.
constexpr int kDesignPPI = 96;

int MonitorPPI(POINT point);

}  // namespace classlib

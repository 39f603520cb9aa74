#pragma once
// Pixels per inch of the monitor at a point, 96 where the system cannot tell.
#include <windows.h>

namespace classlib {

int MonitorPPI(POINT point);

}  // namespace classlib

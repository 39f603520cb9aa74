#pragma once
// Wine ends its desktop process when the last program with a window goes and
// starts it again for the next one; Windows keeps its desktop. A small window
// of the benchmark's own keeps the desktop up, so that each start measures
// the program alone.
#include "classlib/system/unique_handle.h"

namespace bench {

// A 1x1 window that never takes the focus; the desktop stays while it lives.
classlib::UniqueHwnd KeepDesktopUp();

}  // namespace bench

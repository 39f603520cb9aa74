#pragma once
// What Windows 11's first menu waits for: the menu handler's GetTitle and
// GetState, for both of its commands, once the DLL is loaded.
#include "bench/table.h"

namespace bench {

Row MenuFigure(int pairs);

}  // namespace bench

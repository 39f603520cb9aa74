#pragma once
// The cost of the window-procedure hook on one message.
#include "bench/table.h"

namespace bench {

Row HookFigure(int pairs);

}  // namespace bench

#pragma once
// Figures of the running program: start-up to the window ready for typing,
// and the private memory it holds with its window open.
#include <vector>

#include "bench/table.h"

namespace bench {

std::vector<Row> StartupFigures(int pairs);

}  // namespace bench

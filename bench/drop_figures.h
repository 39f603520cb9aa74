#pragma once
// What Explorer waits for when the command on selected items hands over a
// large selection: the drop on ZOLT's class until its window is ready.
#include <vector>

#include "bench/table.h"

namespace bench {

std::vector<Row> DropFigures(int pairs);

}  // namespace bench

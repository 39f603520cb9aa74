#pragma once
// Figures of typing in multiple mode: one keystroke in a long list.
#include <vector>

#include "bench/table.h"

namespace bench {

std::vector<Row> TypingFigures(int pairs);

}  // namespace bench

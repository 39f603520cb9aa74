#pragma once
// Figures of the file-system paths: creating the folders of a list, and the
// OK rule of the list.
#include <vector>

#include "bench/table.h"

namespace bench {

std::vector<Row> FolderFigures(int pairs);

}  // namespace bench

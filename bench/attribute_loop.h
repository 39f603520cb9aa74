#pragma once
// The limit that the figures over many paths are measured against: a bare
// GetFileAttributesW for each path.
#include <string>
#include <vector>

namespace bench {

struct AttributeLoop {
    double seconds;
    // How many of the paths exist.
    size_t found;
};

AttributeLoop TimeAttributeLoop(const std::vector<std::wstring>& paths);

}  // namespace bench

#include "bench/attribute_loop.h"

#include <windows.h>

#include "bench/timing.h"

namespace bench {

AttributeLoop TimeAttributeLoop(const std::vector<std::wstring>& paths) {
    size_t found = 0;
    const double start = NowSeconds();
    for (const std::wstring& path : paths)
        if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) ++found;
    return {NowSeconds() - start, found};
}

}  // namespace bench

#pragma once
// Drops made in the test process, as the shell would hand them over. A drop
// handle means something only in the process that made it.
#include <windows.h>

#include <string>
#include <vector>

namespace test_support {

// A DROPFILES block with the names (wide), each ended by a null, and one
// more null. The receiver frees it with DragFinish.
HGLOBAL MakeDrop(const std::vector<std::wstring>& files, POINT point);

// Posts a new drop to a window of this process and returns its handle.
HGLOBAL PostDrop(HWND window, const std::vector<std::wstring>& files, POINT point = {0, 0});

}  // namespace test_support

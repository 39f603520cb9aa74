#pragma once
// The class through which Explorer hands ZOLT the items selected for the
// command that moves them into a new folder. Setup_ZOLT registers it, with
// ZOLT.exe as its local server; a test holds the two to the same value.
#include <windows.h>

namespace folder_tool {

// {56F1BB29-B75B-45E9-964C-692830CE1DE4}
inline constexpr CLSID kSelectionClassId = {
    0x56F1BB29, 0xB75B, 0x45E9, {0x96, 0x4C, 0x69, 0x28, 0x30, 0xCE, 0x1D, 0xE4}};

}  // namespace folder_tool

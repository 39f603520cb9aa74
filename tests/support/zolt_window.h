#pragma once
// ZOLT's main window seen from another process.
#include <windows.h>

#include <string>

namespace test_support {

// The window and its controls, told apart by kind and style.
struct ZoltWindow {
    HWND top = nullptr;
    HWND path = nullptr;   // read-only line
    HWND name = nullptr;   // one-line name field
    HWND list = nullptr;   // multi-line list
    HWND items = nullptr;  // second read-only line: what OK moves, when it opened on selected items

    // The button with this caption; null if there is none.
    HWND Button(const std::wstring& caption) const;
};

// The controls of ZOLT's main window `top`; all null when `top` is.
ZoltWindow ZoltWindowOf(HWND top);

}  // namespace test_support

#include "tests/support/zolt_window.h"

#include "tests/support/window_driver.h"

namespace test_support {

HWND ZoltWindow::Button(const std::wstring& caption) const {
    for (HWND child : ChildWindows(top)) {
        if (ClassNameOf(child) == L"ClasslibButton" && WindowText(child) == caption) return child;
    }
    return nullptr;
}

ZoltWindow ZoltWindowOf(HWND top) {
    ZoltWindow zolt;
    zolt.top = top;
    if (top == nullptr) return zolt;
    for (HWND child : ChildWindows(top)) {
        if (ClassNameOf(child) != L"ClasslibEdit") continue;
        const auto style = static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE));
        // Children come in creation order: the path line is the first read-only one.
        HWND& readOnly = zolt.path == nullptr ? zolt.path : zolt.items;
        ((style & ES_MULTILINE) ? zolt.list : (style & ES_READONLY) ? readOnly : zolt.name) = child;
    }
    return zolt;
}

}  // namespace test_support

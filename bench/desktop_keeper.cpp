/*
 * Creates a visible popup of the system's STATIC class, which needs no registration, and gives its
 * ownership to the caller.
 */
#include "bench/desktop_keeper.h"

namespace bench {

classlib::UniqueHwnd KeepDesktopUp() {
    return classlib::UniqueHwnd(::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"",
                                                  WS_POPUP | WS_VISIBLE, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                                  nullptr));
}

}  // namespace bench

#include "tests/support/pump_messages.h"

#include <algorithm>

namespace test_support {

namespace {
// Conditions may hang on another process (a window appearing), which posts
// nothing to our queue, so the wait also wakes up at this interval to look.
constexpr ULONGLONG kRecheckMs = 10;
}  // namespace

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Leave the quit request for the caller's own loop.
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return condition();
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (condition()) return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) return false;
        const auto wait = static_cast<DWORD>(std::min(deadline - now, kRecheckMs));
        ::MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

}  // namespace test_support

#include "tests/support/key_recorder.h"

namespace test_support {

std::vector<KeyMessage>& ReceivedKeys() {
    static std::vector<KeyMessage> received;
    return received;
}

LRESULT CALLBACK RecordKeysProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_KEYUP) ReceivedKeys().push_back({message, wParam, lParam});
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace test_support

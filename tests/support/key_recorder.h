#pragma once
// A window procedure for stand-in windows that writes down the key messages
// they receive, as Explorer's folder window would receive the refresh.
#include <windows.h>

#include <vector>

namespace test_support {

struct KeyMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const KeyMessage&) const = default;
};

// WM_KEYDOWN and WM_KEYUP received by any window of RecordKeysProc, in order.
std::vector<KeyMessage>& ReceivedKeys();

LRESULT CALLBACK RecordKeysProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// F5 down, then up, as the refresh posts them.
inline const std::vector<KeyMessage> kRefreshKeys = {{WM_KEYDOWN, VK_F5, 0}, {WM_KEYUP, VK_F5, 0}};

}  // namespace test_support

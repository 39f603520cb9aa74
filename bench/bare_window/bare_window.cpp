/*
 * RunBareWindow registers the class, creates the top-level window and pumps messages. WindowProc
 * adds the edit field while that window is being created and hands it the focus. Closing the
 * window posts the quit message that ends the loop.
 */
#include "bench/bare_window/bare_window.h"

namespace bench {

namespace {

constexpr wchar_t kClassName[] = L"BareWindow";
constexpr int kEditId = 1;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 8, 8,
                              400, 24, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), nullptr,
                              nullptr);
            return 0;
        // Activation gives the focus to the top-level window, which takes no text itself; the
        // field is found by its control id, so no handle has to be stored.
        case WM_SETFOCUS: ::SetFocus(::GetDlgItem(window, kEditId)); return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int RunBareWindow(HINSTANCE instance, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    // Failure here or in creating the window returns 1, before any loop starts.
    if (!::RegisterClassExW(&windowClass)) return 1;

    HWND window = ::CreateWindowExW(0, kClassName, L"Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 440, 90,
                                    nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ::ShowWindow(window, show);

    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 on an error, so > 0 ends the loop on both.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Handles Tab and the other dialog keys; a message it took is already dispatched and must
        // not be dispatched again.
        if (::IsDialogMessageW(window, &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace bench

// The least a Win32 program can do to be ready for typing: one window with
// one edit field that holds the focus. The start-up figure measures against it.
// Built a second time with BARE_WINDOW_READS_APPDATA, it first asks the shell
// for the roaming settings folder, as ZOLT must before it shows anything; that
// build tells how much of ZOLT's start-up is loading the shell.
#include <windows.h>
#ifdef BARE_WINDOW_READS_APPDATA
#include <shlobj.h>
#endif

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
        case WM_SETFOCUS: ::SetFocus(::GetDlgItem(window, kEditId)); return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#ifdef BARE_WINDOW_READS_APPDATA
    wchar_t settingsFolder[MAX_PATH];
    ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, settingsFolder);
#endif
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!::RegisterClassExW(&windowClass)) return 1;

    HWND window = ::CreateWindowExW(0, kClassName, L"Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 440, 90,
                                    nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ::ShowWindow(window, show);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (::IsDialogMessageW(window, &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

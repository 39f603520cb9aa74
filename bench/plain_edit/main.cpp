// PlainEdit.exe: one window holding one multi-line edit field of the styles
// and size given, in the list's font, and nothing else. Typing in ZOLT's
// list is measured against typing in it.
// Usage: PlainEdit <style> <extended style> <width> <height> (styles in hex)
#include <windows.h>

#include <cwchar>

#include "classlib/system/unique_handle.h"

namespace {

constexpr wchar_t kClassName[] = L"PlainEdit";
constexpr int kEditId = 1;
// The list's own font at 96 DPI, which is what Wine's screen has.
constexpr wchar_t kFontName[] = L"MS UI Gothic";
constexpr int kFontHeight = -13;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: ::SetFocus(::GetDlgItem(window, kEditId)); return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    if (__argc < 5) return 2;
    const auto style = static_cast<DWORD>(std::wcstoul(__wargv[1], nullptr, 16));
    const auto extendedStyle = static_cast<DWORD>(std::wcstoul(__wargv[2], nullptr, 16));
    const int width = std::wcstol(__wargv[3], nullptr, 10);
    const int height = std::wcstol(__wargv[4], nullptr, 10);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!::RegisterClassExW(&windowClass)) return 1;

    RECT frame{0, 0, width, height};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window =
        ::CreateWindowExW(0, kClassName, L"Plain edit", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    HWND edit = ::CreateWindowExW(extendedStyle, L"EDIT", L"", (style & ~WS_POPUP) | WS_CHILD, 0, 0, width, height,
                                  window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), instance, nullptr);
    if (edit == nullptr) return 1;
    LOGFONTW font{};
    font.lfHeight = kFontHeight;
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::wcsncpy(font.lfFaceName, kFontName, LF_FACESIZE - 1);
    const classlib::UniqueHfont fontHandle(::CreateFontIndirectW(&font));
    ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle.get()), FALSE);
    ::ShowWindow(window, show);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

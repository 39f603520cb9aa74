#include "tests/support/window_driver.h"

#include "tests/support/pump_messages.h"

namespace test_support {

namespace {

// Long enough for a busy program, short enough that a hung one fails the test.
constexpr UINT kAnswerTimeoutMs = 2000;
// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

struct TopWindowSearch {
    DWORD pid;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<TopWindowSearch*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    if (pid != search.pid || !::IsWindowVisible(window)) return TRUE;
    if (search.className && ClassNameOf(window) != search.className) return TRUE;
    search.found = window;
    return FALSE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

}  // namespace

HWND FindTopWindow(DWORD pid, const wchar_t* className) {
    TopWindowSearch search{pid, className, nullptr};
    ::EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForTopWindow(DWORD pid, const wchar_t* className, DWORD timeoutMs) {
    HWND found = nullptr;
    PumpMessagesUntil([&] { return (found = FindTopWindow(pid, className)) != nullptr; }, timeoutMs);
    return found;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> children;
    ::EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::wstring WindowText(HWND window) {
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &length)) {
        return {};
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                               kAnswerTimeoutMs, &copied)) {
        return {};
    }
    text.resize(copied);
    return text;
}

HWND WaitForMessageBox(DWORD pid, DWORD timeoutMs) { return WaitForTopWindow(pid, L"#32770", timeoutMs); }

std::wstring MessageBoxText(HWND messageBox) { return WindowText(::GetDlgItem(messageBox, kMessageBoxTextId)); }

void DismissMessageBox(HWND messageBox) { ::PostMessageW(messageBox, WM_COMMAND, IDOK, 0); }

}  // namespace test_support

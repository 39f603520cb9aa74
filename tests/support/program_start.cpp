#include "tests/support/program_start.h"

#include "tests/support/pump_messages.h"
#include "tests/support/window_driver.h"

namespace test_support {

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring ProgramPath(const wchar_t* exeName) { return BinDir() + L"\\" + exeName; }

Process StartProgram(const wchar_t* exeName, const std::wstring& arguments) {
    return Process(Quoted(ProgramPath(exeName)) + (arguments.empty() ? L"" : L" " + arguments));
}

HWND ReadyWindow(DWORD pid, const wchar_t* windowClass, const wchar_t* focusClass) {
    const HWND window = FindTopWindow(pid, windowClass);
    if (window == nullptr) return nullptr;
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    if (info.hwndFocus == nullptr || !::IsChild(window, info.hwndFocus)) return nullptr;
    if (focusClass != nullptr && ClassNameOf(info.hwndFocus) != focusClass) return nullptr;
    return window;
}

HWND WaitForReadyWindow(const Process& program, const wchar_t* windowClass, DWORD timeoutMs) {
    HWND window = nullptr;
    if (!PumpMessagesUntil([&] { return (window = ReadyWindow(program.Id(), windowClass)) != nullptr; }, timeoutMs))
        return nullptr;
    ::WaitForInputIdle(program.Handle(), timeoutMs);
    return window;
}

}  // namespace test_support

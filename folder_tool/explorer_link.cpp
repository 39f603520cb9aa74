#include "folder_tool/explorer_link.h"

#include <array>
#include <string_view>

#include "desktop_util/window_order.h"

namespace folder_tool {

namespace {

constexpr size_t kClassNameCapacity = 260;

std::wstring_view ClassNameOf(HWND window, std::array<wchar_t, kClassNameCapacity>& buffer) {
    const int length = ::GetClassNameW(window, buffer.data(), static_cast<int>(buffer.size()));
    return {buffer.data(), length > 0 ? static_cast<size_t>(length) : 0};
}

bool IsExplorerFolderWindow(std::wstring_view className) {
    return className == L"CabinetWClass" || className == L"ExploreWClass";
}

// Whether the thread behind a window takes a message within `timeoutMs`.
bool Answers(HWND window, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, timeoutMs, &result) != 0;
}

struct FolderWindowsCheck {
    DWORD timeoutMs;
    bool any = false;
    bool allAnswer = true;
};

BOOL CALLBACK CheckFolderWindow(HWND window, LPARAM parameter) {
    auto& check = *reinterpret_cast<FolderWindowsCheck*>(parameter);
    std::array<wchar_t, kClassNameCapacity> buffer;
    if (!IsExplorerFolderWindow(ClassNameOf(window, buffer))) return TRUE;
    check.any = true;
    check.allAnswer = Answers(window, check.timeoutMs);
    return check.allAnswer;
}

}  // namespace

HWND FindExplorerWindow(HWND appWindow, HWND current, bool taskbarAlwaysOnTop) {
    std::array<wchar_t, kClassNameCapacity> buffer;
    const HWND front = desktop_util::NextVisibleWindow(appWindow);
    if (!front) return current;
    const std::wstring_view frontClass = ClassNameOf(front, buffer);
    if (IsExplorerFolderWindow(frontClass)) return front;
    if (frontClass == L"Shell_TrayWnd" && !taskbarAlwaysOnTop) {
        // Only an Explorer window may sit behind the taskbar and be refreshed:
        // F5 would reload or alter any other kind of window.
        const HWND behind = desktop_util::NextVisibleWindow(front);
        if (behind && IsExplorerFolderWindow(ClassNameOf(behind, buffer))) return behind;
    }
    return current;
}

bool ExplorerWindowsAnswer(DWORD timeoutMs) {
    FolderWindowsCheck check{timeoutMs};
    ::EnumWindows(CheckFolderWindow, reinterpret_cast<LPARAM>(&check));
    if (!check.any || !check.allAnswer) return false;
    const HWND shell = ::GetShellWindow();
    return shell == nullptr || Answers(shell, timeoutMs);
}

void PostExplorerRefresh(HWND explorer) {
    ::PostMessageW(explorer, WM_KEYDOWN, VK_F5, 0);
    ::PostMessageW(explorer, WM_KEYUP, VK_F5, 0);
}

}  // namespace folder_tool

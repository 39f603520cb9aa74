#include "folder_tool/explorer_link.h"

#include <string>
#include <string_view>

#include "classlib/ui/window_class.h"
#include "desktop_util/window_order.h"

namespace folder_tool {

namespace {

using classlib::ClassNameOf;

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
    if (!IsExplorerFolderWindow(ClassNameOf(window))) return TRUE;
    check.any = true;
    check.allAnswer = Answers(window, check.timeoutMs);
    return check.allAnswer;
}

}  // namespace

HWND FindExplorerWindow(HWND appWindow, HWND current, const std::function<bool()>& isTaskbarAlwaysOnTop) {
    const HWND front = desktop_util::NextVisibleWindow(appWindow);
    if (!front) return current;
    const std::wstring frontClass = ClassNameOf(front);
    if (IsExplorerFolderWindow(frontClass)) return front;
    if (frontClass == L"Shell_TrayWnd" && !isTaskbarAlwaysOnTop()) {
        // Only an Explorer window may sit behind the taskbar and be refreshed:
        // F5 would reload or alter any other kind of window.
        const HWND behind = desktop_util::NextVisibleWindow(front);
        if (behind && IsExplorerFolderWindow(ClassNameOf(behind))) return behind;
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

#include "folder_tool/explorer_link.h"

#include <string>
#include <string_view>
#include <vector>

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

BOOL CALLBACK CollectFolderWindow(HWND window, LPARAM parameter) {
    if (IsExplorerFolderWindow(ClassNameOf(window))) reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
    return TRUE;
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

bool ExplorerWindowsAnswer(const classlib::TDeadline& deadline) {
    std::vector<HWND> windows;
    ::EnumWindows(CollectFolderWindow, reinterpret_cast<LPARAM>(&windows));
    if (windows.empty()) return false;
    if (const HWND shell = ::GetShellWindow()) windows.push_back(shell);
    return AllAnswerBefore(windows, deadline, Answers);
}

bool AllAnswerBefore(const std::vector<HWND>& windows, const classlib::TDeadline& deadline, const AnswerFn& answers) {
    for (HWND window : windows) {
        const DWORD left = deadline.RemainingMs();
        if (left == 0 || !answers(window, left)) return false;
    }
    return true;
}

void PostExplorerRefresh(HWND explorer) {
    ::PostMessageW(explorer, WM_KEYDOWN, VK_F5, 0);
    ::PostMessageW(explorer, WM_KEYUP, VK_F5, 0);
}

}  // namespace folder_tool

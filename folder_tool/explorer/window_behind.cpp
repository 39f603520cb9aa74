#include "folder_tool/explorer/window_behind.h"

#include <string>

#include "classlib/ui/window_class.h"
#include "desktop_util/window_order.h"

namespace folder_tool {

using classlib::ClassNameOf;

bool IsExplorerFolderWindow(std::wstring_view className) {
    return className == L"CabinetWClass" || className == L"ExploreWClass";
}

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

void PostExplorerRefresh(HWND explorer) {
    ::PostMessageW(explorer, WM_KEYDOWN, VK_F5, 0);
    ::PostMessageW(explorer, WM_KEYUP, VK_F5, 0);
}

}  // namespace folder_tool

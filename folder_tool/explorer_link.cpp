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

void PostExplorerRefresh(HWND explorer) {
    ::PostMessageW(explorer, WM_KEYDOWN, VK_F5, 0);
    ::PostMessageW(explorer, WM_KEYUP, VK_F5, 0);
}

}  // namespace folder_tool

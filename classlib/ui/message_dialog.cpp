#include "classlib/ui/message_dialog.h"

#include <windows.h>

#include "classlib/system/unique_handle.h"
#include "classlib/ui/application_services.h"
#include "classlib/ui/form.h"
#include "classlib/ui/window_class.h"

namespace classlib {

namespace {

// Where the next message box of this thread goes; read by the CBT hook.
struct Placement {
    HWND reference = nullptr;
    int x = -1, y = -1;
    bool placed = false;
};
thread_local Placement placement;

void PlaceBox(HWND box) {
    RECT rect{};
    GetWindowRect(box, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int x = placement.x, y = placement.y;
    if (x == -1 && y == -1) {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        const HMONITOR monitor = placement.reference ? MonitorFromWindow(placement.reference, MONITOR_DEFAULTTONEAREST)
                                                     : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
        GetMonitorInfoW(monitor, &info);
        x = info.rcWork.left + (info.rcWork.right - info.rcWork.left - width) / 2;
        y = info.rcWork.top + (info.rcWork.bottom - info.rcWork.top - height) / 2;
    }
    SetWindowPos(box, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK PlaceOnActivate(int code, WPARAM wParam, LPARAM lParam) {
    // Placed once; later activations of the box leave it where the user put it.
    if (code == HCBT_ACTIVATE && !placement.placed) {
        if (ClassNameOf(reinterpret_cast<HWND>(wParam)) == L"#32770") {
            placement.placed = true;
            PlaceBox(reinterpret_cast<HWND>(wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void ShowMessagePos(const std::wstring& text, int x, int y) {
    TCustomForm* mainForm = ApplicationServices().MainForm();
    HWND owner = mainForm != nullptr && mainForm->HandleAllocated() ? mainForm->Handle() : nullptr;
    placement = Placement{owner, x, y, false};
    UniqueHhook hook(SetWindowsHookExW(WH_CBT, PlaceOnActivate, nullptr, GetCurrentThreadId()));
    MessageBoxW(owner, text.c_str(), ApplicationServices().Title().c_str(), MB_OK);
}

}  // namespace classlib

#include "classlib/ui/message_dialog.h"

#include "classlib/system/dpi.h"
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

// A message box wraps a line wider than a share of the screen (four fifths
// under Wine, less on Windows), which makes it taller instead: lines of at
// most this share of the work area are never wrapped, and leave room for
// the box's frame and margins.
constexpr int kLineShareOfWorkArea = 2;  // one half

// The window that a box of this thread belongs to, if any.
HWND BoxOwner() {
    TCustomForm* mainForm = ApplicationServices().MainForm();
    return mainForm != nullptr && mainForm->HandleAllocated() ? mainForm->Handle() : nullptr;
}

// The work area where a centred box goes: on the monitor nearest its owner.
RECT BoxWorkArea(HWND owner) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    const HMONITOR monitor = owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                   : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

void PlaceBox(HWND box) {
    RECT rect{};
    GetWindowRect(box, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int x = placement.x, y = placement.y;
    if (x == -1 && y == -1) {
        const RECT work = BoxWorkArea(placement.reference);
        x = work.left + (work.right - work.left - width) / 2;
        y = work.top + (work.bottom - work.top - height) / 2;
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

int ShowBox(const std::wstring& text, int x, int y, UINT type) {
    const HWND owner = BoxOwner();
    placement = Placement{owner, x, y, false};
    UniqueHhook hook(SetWindowsHookExW(WH_CBT, PlaceOnActivate, nullptr, GetCurrentThreadId()));
    return MessageBoxW(owner, text.c_str(), ApplicationServices().Title().c_str(), type);
}

}  // namespace

void ShowMessagePos(const std::wstring& text, int x, int y) { ShowBox(text, x, y, MB_OK); }

bool AskYesNo(const std::wstring& text) { return ShowBox(text, -1, -1, MB_YESNO | MB_ICONQUESTION) == IDYES; }

TMessageTextMeasure::TMessageTextMeasure() : dc_(CreateCompatibleDC(nullptr)) {
    const RECT work = BoxWorkArea(BoxOwner());
    const int ppi = MonitorPPI(POINT{(work.left + work.right) / 2, (work.top + work.bottom) / 2});
    maxLineWidth_ = (work.right - work.left) / kLineShareOfWorkArea;
    LOGFONTW font{};
    if (dc_ && MessageFontForPPI(font, ppi)) font_.reset(CreateFontIndirectW(&font));
    if (font_) selection_ = SelectInto(dc_.get(), font_.get());
}

int TMessageTextMeasure::Width(std::wstring_view text) const {
    SIZE size{};
    if (!selection_ || !GetTextExtentPoint32W(dc_.get(), text.data(), static_cast<int>(text.size()), &size)) return 0;
    return size.cx;
}

}  // namespace classlib

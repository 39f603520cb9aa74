/*
 * Registers window classes that all share ControlWindowProc, and remembers for each class name the
 * procedure that messages the control leaves unhandled go to. A class that extends a system class
 * starts from a copy of that class's description; one that does not starts from plain defaults and
 * DefWindowProcW. The two remaining functions serve error reports and look up a window's class
 * name.
 */
#include "classlib/ui/window_class.h"

#include <commctrl.h>

#include <map>
#include <string>

#include "classlib/res/text_ids.h"
#include "classlib/system/exception.h"
#include "classlib/system/growing_buffer.h"
#include "classlib/system/ui_text.h"

namespace classlib {

LRESULT CALLBACK ControlWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

namespace {

// The longest class name the system accepts.
constexpr int kMaxClassName = 256;

void InitCommonControlsOnce() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX init{sizeof(init), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&init);
        return true;
    }();
    (void)done;
}

}  // namespace

// The lookup goes by class name alone: on a repeat call the system class and the icons passed are
// ignored, and the procedure stored first is returned.
WNDPROC RegisterControlClass(const wchar_t* className, const wchar_t* systemClassName, HICON icon, HICON smallIcon) {
    static std::map<std::wstring, WNDPROC> registered;
    if (auto found = registered.find(className); found != registered.end()) return found->second;

    InitCommonControlsOnce();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    WNDPROC systemProc = DefWindowProcW;
    if (systemClassName != nullptr) {
        // A superclass, not a subclass installed after CreateWindowEx: the
        // control must see WM_NCCREATE and WM_CREATE too, which the hook
        // component depends on.
        if (!GetClassInfoExW(nullptr, systemClassName, &wc))
            throw SystemCallError(UiText(IDS_CLASSLIB_CLASS_MISSING, {systemClassName}), L"GetClassInfoExW",
                                  GetLastError());
        // Saved before ControlWindowProc overwrites the field below; the system class's own
        // behaviour is reached only through this pointer.
        systemProc = wc.lpfnWndProc;
        // The copied style may mark the class as global to the process; ours is registered as
        // local to this module.
        wc.style &= ~CS_GLOBALCLASS;
    } else {
        wc.style = CS_DBLCLKS;
        wc.hIcon = icon;
        wc.hIconSm = smallIcon;
        // Asked once: each call costs a trip into the system.
        static const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
        wc.hCursor = arrow;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    }
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ControlWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc))
        throw SystemCallError(UiText(IDS_CLASSLIB_CLASS_REFUSED, {className}), L"RegisterClassExW", GetLastError());
    // Stored only after registration succeeded, so a refused class leaves no entry and the next
    // call tries again.
    registered.emplace(className, systemProc);
    return systemProc;
}

Exception WindowCreationError(const wchar_t* className, unsigned long error) {
    return SystemCallError(UiText(IDS_CLASSLIB_WINDOW_REFUSED, {className}), L"CreateWindowExW", error);
}

std::wstring ClassNameOf(HWND window) {
    return GrowingBufferText(
        [window](wchar_t* buffer, DWORD capacity) {
            // A failed call returns 0, which is handed on as a length of zero.
            const int length = GetClassNameW(window, buffer, static_cast<int>(capacity));
            return static_cast<DWORD>(length > 0 ? length : 0);
        },
        kMaxClassName + 1);
}

}  // namespace classlib

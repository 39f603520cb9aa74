#pragma once
// Window classes of ours. Each routes its messages to the control object
// tied to the window; a class that extends a system class (EDIT, BUTTON)
// passes what the control leaves unhandled to that class's own procedure.
#include <windows.h>

#include <string>

#include "classlib/system/exception.h"

namespace classlib {

// Registers the class once and returns the procedure that unhandled
// messages go to: the system class's own, or DefWindowProcW. A class of our
// own carries the icons given when it is first registered. Throws an
// Exception when the system refuses.
WNDPROC RegisterControlClass(const wchar_t* className, const wchar_t* systemClassName, HICON icon = nullptr,
                             HICON smallIcon = nullptr);

// The exception for a window of the class that could not be made.
Exception WindowCreationError(const wchar_t* className, unsigned long error);

// The name of the window's class; empty when the window does not exist.
std::wstring ClassNameOf(HWND window);

}  // namespace classlib

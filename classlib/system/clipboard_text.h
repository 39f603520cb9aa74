#pragma once
// The text on the clipboard, as a paste takes it.
#include <windows.h>

#include <string>

namespace classlib {

// The clipboard's Unicode text; empty when it holds none or another program
// keeps it open.
std::wstring ClipboardText(HWND owner);

}  // namespace classlib

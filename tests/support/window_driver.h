#pragma once
// Finding and reading the windows of another process, as a user would see them.
#include <windows.h>

#include <string>
#include <vector>

#include "classlib/ui/window_class.h"

namespace test_support {

using classlib::ClassNameOf;

// The first visible top-level window of process `pid` (of class `className`,
// or any class when null) at this moment; null if none.
HWND FindTopWindow(DWORD pid, const wchar_t* className);
// The first visible top-level window of process `pid` (of class `className`,
// or any class when null) that appears within `timeoutMs`; null if none.
// Messages of the calling thread are pumped while waiting.
HWND WaitForTopWindow(DWORD pid, const wchar_t* className, DWORD timeoutMs = 5000);

// Every window below `parent`, each parent before its children, siblings in
// Z order (which is creation order unless the program reorders them).
std::vector<HWND> ChildWindows(HWND parent);

// The window's text through WM_GETTEXT, which works across processes where
// GetWindowTextW does not. Empty if the window does not answer.
std::wstring WindowText(HWND window);

// A message box ("#32770") of process `pid`; null if none appears in time.
HWND WaitForMessageBox(DWORD pid, DWORD timeoutMs = 5000);

// The text shown in a message box.
std::wstring MessageBoxText(HWND messageBox);

// Presses the box's OK button without waiting for the box to close.
void DismissMessageBox(HWND messageBox);

}  // namespace test_support

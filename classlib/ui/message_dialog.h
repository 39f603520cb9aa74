#pragma once
// The modal message box of the application.
#include <string>

namespace classlib {

// A box captioned with the application title, with the text and one OK
// button and no icon. With both coordinates -1 it is centred in the work
// area of the monitor nearest the main form; otherwise its top-left corner
// is put at (x, y). Returns once the box is dismissed.
void ShowMessagePos(const std::wstring& text, int x, int y);

}  // namespace classlib

#pragma once
// The modal message box of the application.
#include <windows.h>

#include <string>
#include <string_view>

#include "classlib/system/unique_handle.h"

namespace classlib {

// A box captioned with the application title, with the text and one OK
// button and no icon. With both coordinates -1 it is centred in the work
// area of the monitor nearest the main form; otherwise its top-left corner
// is put at (x, y). Returns once the box is dismissed.
void ShowMessagePos(const std::wstring& text, int x, int y);

// A centred box as above with a question and the buttons Yes and No; true
// when Yes was chosen.
bool AskYesNo(const std::wstring& text);

// The width of text in the font of a box that ShowMessagePos centres, and
// the widest line that lets such a box fit the work area of its monitor.
class TMessageTextMeasure {
public:
    TMessageTextMeasure();

    int MaxLineWidth() const { return maxLineWidth_; }
    // In pixels; 0 when the text cannot be measured.
    int Width(std::wstring_view text) const;

private:
    UniqueMemoryDc dc_;
    UniqueHfont font_;
    UniqueGdiSelection selection_;  // released first: the font leaves the DC before it goes
    int maxLineWidth_ = 0;
};

}  // namespace classlib

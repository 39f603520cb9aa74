#pragma once
// A balloon that points at a control and says something about it, like the
// one Windows shows at a password field while Caps Lock is on. It never
// takes the focus and changes no layout; its window is made the first time
// it shows, owned by the control's form.
#include <windows.h>

#include <string>

#include "classlib/system/unique_handle.h"

namespace classlib {

class TWinControl;

class TBalloonHint {
public:
    TBalloonHint() = default;
    TBalloonHint(const TBalloonHint&) = delete;
    TBalloonHint& operator=(const TBalloonHint&) = delete;

    // Shows `text` pointing into the lower left of `control`, or moves the
    // balloon there and changes its text when it shows already.
    void Show(TWinControl& control, const std::wstring& text);
    void Hide();

    bool Showing() const { return showing_; }
    const std::wstring& Text() const { return text_; }
    // The balloon's window, null until it first shows.
    HWND Handle() const { return window_.get(); }

private:
    UniqueHwnd window_;
    HWND owner_ = nullptr;  // the form of the first control shown, not owned
    std::wstring text_;
    bool showing_ = false;
};

}  // namespace classlib

#include "classlib/ui/balloon_hint.h"

#include <commctrl.h>

#include "classlib/ui/win_control.h"

namespace classlib {

namespace {

constexpr UINT_PTR kToolId = 1;

TOOLINFOW ToolInfo(HWND owner, const std::wstring& text) {
    TOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the control
    info.uFlags = TTF_TRACK;
    info.hwnd = owner;
    info.uId = kToolId;
    info.lpszText = const_cast<wchar_t*>(text.c_str());  // copied by the control
    return info;
}

}  // namespace

void TBalloonHint::Show(TWinControl& control, const std::wstring& text) {
    if (!window_) {
        owner_ = ::GetAncestor(control.Handle(), GA_ROOT);
        // Without its window the hint stays away: the reason it gives is a
        // help, and typing must go on undisturbed.
        window_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr));
        if (!window_) return;
        TOOLINFOW info = ToolInfo(owner_, text);
        ::SendMessageW(window_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    text_ = text;
    TOOLINFOW info = ToolInfo(owner_, text_);
    ::SendMessageW(window_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));

    RECT bounds{};
    ::GetWindowRect(control.Handle(), &bounds);
    ::SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, bounds.right - bounds.left);
    // The stem points into the lower left part of the control, where it
    // hides little of what is being typed.
    const int x = bounds.left + (bounds.right - bounds.left) / 8;
    const int y = bounds.bottom - (bounds.bottom - bounds.top) / 4;
    ::SendMessageW(window_.get(), TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    ::SendMessageW(window_.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    showing_ = true;
}

void TBalloonHint::Hide() {
    if (!showing_) return;
    TOOLINFOW info = ToolInfo(owner_, text_);
    ::SendMessageW(window_.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    showing_ = false;
}

}  // namespace classlib

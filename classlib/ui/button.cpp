/*
 * Wraps the system push button. A click reported by the system and a matching accelerator key both
 * end in Click, which calls OnClick if it is set.
 */
#include "classlib/ui/button.h"

#include <cwctype>

namespace classlib {

wchar_t AcceleratorOf(const std::wstring& caption) {
    // Stopping one short of the end leaves a trailing & without effect; "Save && &Close" gives C.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return caption[i + 1];
        ++i;  // "&&" shows one ampersand
    }
    return 0;
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    // Without a window the flag alone is kept, and CreateParams turns it into the style later.
    if (HandleAllocated()) SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
    if (OnClick) OnClick(this);
}

bool TButton::DialogChar(wchar_t character) {
    const wchar_t accelerator = AcceleratorOf(Text());
    if (accelerator == 0 || !CanFocus()) return false;
    if (std::towupper(accelerator) != std::towupper(character)) return false;
    Click();
    return true;
}

void TButton::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.WinClassName = L"ClasslibButton";
    params.SystemClassName = L"BUTTON";
    params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::WndProc(TMessage& message) {
    if (message.Msg == CN_COMMAND) {
        // Other notifications end here as well and do not reach the base class.
        if (HIWORD(message.WParam) == BN_CLICKED) Click();
        return;
    }
    TWinControl::WndProc(message);
}

}  // namespace classlib

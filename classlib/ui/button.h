#pragma once
// Push buttons, with the form's default (Enter) and cancel (Esc) roles.
#include "classlib/ui/events.h"
#include "classlib/ui/win_control.h"

namespace classlib {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    virtual void Click();
    bool DialogChar(wchar_t character) override;

    TNotifyEvent OnClick;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

// The accelerator of a caption: the character after a single "&", or 0.
wchar_t AcceleratorOf(const std::wstring& caption);

}  // namespace classlib

#pragma once
// Containers: the raised panel and the captioned group box.
#include "classlib/ui/win_control.h"

namespace classlib {

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner) : TWinControl(AOwner) {}

protected:
    void CreateParams(TCreateParams& params) override;
    void AdjustClientRect(RECT& area) override;
    void WndProc(TMessage& message) override;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {}

protected:
    void CreateParams(TCreateParams& params) override;
    void AdjustClientRect(RECT& area) override;
    void WndProc(TMessage& message) override;
};

}  // namespace classlib

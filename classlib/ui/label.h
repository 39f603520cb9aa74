#pragma once
// A line of text on a form, which the user can neither change nor focus.
#include "classlib/ui/win_control.h"

namespace classlib {

class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner) : TWinControl(AOwner) {}

protected:
    void CreateParams(TCreateParams& params) override;
};

}  // namespace classlib

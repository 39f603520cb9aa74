#include "classlib/ui/label.h"

namespace classlib {

void TLabel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.WinClassName = L"ClasslibLabel";
    params.SystemClassName = L"STATIC";
    // One line, centred both ways; an ampersand is shown as it is.
    params.Style |= SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX;
}

}  // namespace classlib

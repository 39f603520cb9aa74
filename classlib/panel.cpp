#include "classlib/panel.h"

#include "classlib/form.h"

namespace classlib {

namespace {

constexpr int kBevelWidth = 1;

int ScaledForForm(TControl* control, int designPixels) {
    const TCustomForm* form = GetParentForm(control, false);
    return MulDiv(designPixels, form ? form->CurrentPPI() : TCustomForm::kDesignPPI, TCustomForm::kDesignPPI);
}

}  // namespace

void TPanel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.WinClassName = L"ClasslibPanel";
    params.Style |= WS_CLIPCHILDREN;
}

void TPanel::AdjustClientRect(RECT& area) { InflateRect(&area, -kBevelWidth, -kBevelWidth); }

void TPanel::WndProc(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        RECT rect{};
        GetClientRect(Handle(), &rect);
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        EndPaint(Handle(), &paint);
        return;
    }
    TWinControl::WndProc(message);
}

void TGroupBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.WinClassName = L"ClasslibGroupBox";
    params.SystemClassName = L"BUTTON";
    params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
}

void TGroupBox::AdjustClientRect(RECT& area) {
    // Room for the frame, and below the caption at the top.
    area.left += ScaledForForm(this, 2);
    area.right -= ScaledForForm(this, 2);
    area.bottom -= ScaledForForm(this, 2);
    area.top += ScaledForForm(this, 15);
}

}  // namespace classlib

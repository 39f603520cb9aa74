#include "classlib/ui/panel.h"

#include "classlib/system/dpi.h"
#include "classlib/system/unique_handle.h"

namespace classlib {

namespace {

constexpr int kBevelWidth = 1;

// A group box's measures at design DPI: where its caption starts, the room its
// etched frame takes at the sides and bottom, and the room at the top for the
// caption.
constexpr int kGroupCaptionIndent = 8;
constexpr int kGroupFrameWidth = 2;
constexpr int kGroupCaptionHeight = 15;

// Starts painting a container: the whole client area in the face colour,
// which a parent that clips its children (a panel) leaves to it.
UniquePaintDc BeginBackground(HWND window, RECT& client) {
    UniquePaintDc paint = BeginPainting(window);
    if (!paint) return paint;
    GetClientRect(window, &client);
    FillRect(paint.get().Paint.hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return paint;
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
        RECT rect{};
        const UniquePaintDc paint = BeginBackground(Handle(), rect);
        if (!paint) return;
        DrawEdge(paint.get().Paint.hdc, &rect, BDR_RAISEDINNER, BF_RECT);
        return;
    }
    TWinControl::WndProc(message);
}

void TGroupBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // Painted here, background included: the system's group box leaves its
    // inside to the parent, which leaves it unpainted when it clips its
    // children (a panel does).
    params.WinClassName = L"ClasslibGroupBox";
    params.Style |= WS_CLIPCHILDREN;
}

void TGroupBox::WndProc(TMessage& message) {
    if (message.Msg != WM_PAINT) {
        TWinControl::WndProc(message);
        return;
    }
    RECT rect{};
    const UniquePaintDc paint = BeginBackground(Handle(), rect);
    if (!paint) return;
    const HDC dc = paint.get().Paint.hdc;
    const UniqueGdiSelection font = SelectInto(dc, Font().Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT frame = rect;
    frame.top += metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = Text();
    if (!caption.empty()) {
        RECT textRect{ScalePixels(kGroupCaptionIndent, CurrentPPI()), 0, rect.right, metrics.tmHeight};
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetBkMode(dc, OPAQUE);
        SetTextColor(dc, GetSysColor(Enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect, DT_LEFT | DT_TOP | DT_SINGLELINE);
    }
}

void TGroupBox::AdjustClientRect(RECT& area) {
    const int frame = ScalePixels(kGroupFrameWidth, CurrentPPI());
    area.left += frame;
    area.right -= frame;
    area.bottom -= frame;
    area.top += ScalePixels(kGroupCaptionHeight, CurrentPPI());
}

}  // namespace classlib

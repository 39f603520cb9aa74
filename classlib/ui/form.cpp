#include "classlib/ui/form.h"

#include <memory>
#include <utility>

#include "classlib/system/dpi.h"
#include "classlib/ui/application_services.h"
#include "classlib/ui/button.h"

namespace classlib {

namespace {

// Where a window of this size lies centred in the work area.
POINT CenteredInWorkArea(int width, int height) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return POINT{work.left + (work.right - work.left - width) / 2, work.top + (work.bottom - work.top - height) / 2};
}

bool ModifierHeld() { return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

// Every window control below `parent`, depth first in tab order.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out) {
    for (TWinControl* child : parent->TabOrderedChildren()) {
        out.push_back(child);
        CollectTabOrder(child, out);
    }
}

void ScaleBounds(TWinControl* parent, int from, int to) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* control = parent->Controls(i);
        control->PlaceAligned(ScalePixels(control->Left(), to, from), ScalePixels(control->Top(), to, from),
                              ScalePixels(control->Width(), to, from), ScalePixels(control->Height(), to, from));
        if (auto* child = dynamic_cast<TWinControl*>(control)) ScaleBounds(child, from, to);
    }
}

// The fonts that controls hold of their own; the others follow their parent's.
void ScaleOwnFonts(TWinControl* parent, int from, int to) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* control = parent->Controls(i);
        if (!control->ParentFont()) control->Font().SetHeight(ScalePixels(control->Font().Height(), to, from));
        if (auto* child = dynamic_cast<TWinControl*>(control)) ScaleOwnFonts(child, from, to);
    }
}

}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) { TControl::SetVisible(false); }

void TCustomForm::AfterConstruction() {
    {
        // Laid out once, when the description has been read.
        const TAlignLock layout(*this);
        BeginLoading();
        ReadDescription();
        Loaded();
        for (int i = 0; i < ComponentCount(); ++i) Components(i)->Loaded();
    }
    if (!OnCreate) return;
    // An error of the handler is shown and the form is still made, so that
    // the program keeps a window to show.
    try {
        OnCreate(this);
    } catch (...) {
        ApplicationServices().HandleException(this);
    }
}

void TCustomForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    if (!HandleAllocated()) return;
    const SIZE frame = FrameSize();
    SetBounds(Left(), Top(), frame.cx + width, frame.cy + height);
}

int TCustomForm::HeightForClientHeight(int clientHeight) { return FrameSize().cy + clientHeight; }

SIZE TCustomForm::FrameSize() {
    // Measured on the window rather than asked of the system: where the
    // system draws another frame than the one it names for the form's DPI
    // (one that scales no frames), the client area still comes out right.
    HandleNeeded();
    const SIZE client = ClientSize();
    return SIZE{Width() - client.cx, Height() - client.cy};
}

void TCustomForm::SelectNext(TWinControl* current, bool forward) {
    std::vector<TWinControl*> order;
    CollectTabOrder(this, order);
    std::vector<TWinControl*> stops;
    for (TWinControl* control : order) {
        if (control->TabStop() && control->CanFocus()) stops.push_back(control);
    }
    if (stops.empty()) return;
    auto at = std::find(stops.begin(), stops.end(), current);
    size_t index = 0;
    if (at != stops.end()) {
        const size_t here = static_cast<size_t>(at - stops.begin());
        index = forward ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
    } else if (!forward) {
        index = stops.size() - 1;
    }
    TWinControl* next = stops[index];
    next->SetFocus();
    next->SelectedByKeyboard();
}

void TCustomForm::Show() {
    if (!Visible()) {
        if (!shown_ && OnShow) OnShow(this);
        shown_ = true;
    }
    TControl::SetVisible(true);
    ShowWindow(Handle(), SW_SHOWNORMAL);
    FocusActiveControl();
}

void TCustomForm::Close() {
    if (!CloseQuery()) return;
    Hide();
    if (ApplicationServices().MainForm() == this) ApplicationServices().Terminate();
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

bool TCustomForm::DialogKey(const MSG& msg) {
    TWinControl* focused = TWinControl::FromHandle(msg.hwnd);
    if (msg.message == WM_SYSCHAR) {
        std::vector<TWinControl*> order;
        CollectTabOrder(this, order);
        for (TWinControl* control : order) {
            if (control->DialogChar(static_cast<wchar_t>(msg.wParam))) return true;
        }
        return false;
    }
    if (msg.message != WM_KEYDOWN) return false;
    switch (msg.wParam) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
            if (focused != nullptr && focused->WantsKey(VK_TAB)) return false;
            SelectNext(focused, GetKeyState(VK_SHIFT) >= 0);
            return true;
        case VK_RETURN:
        case VK_ESCAPE:
            if (ModifierHeld()) return false;
            if (focused != nullptr && focused->WantsKey(msg.wParam)) return false;
            if (msg.wParam == VK_RETURN) {
                if (auto* button = dynamic_cast<TButton*>(focused); button != nullptr && button->CanFocus()) {
                    button->Click();
                    return true;
                }
            }
            return ClickDialogButton(msg.wParam);
        default: return false;
    }
}

bool TCustomForm::ClickDialogButton(WPARAM key) {
    std::vector<TWinControl*> order;
    CollectTabOrder(this, order);
    for (TWinControl* control : order) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button == nullptr || !button->CanFocus()) continue;
        if ((key == VK_RETURN && button->Default()) || (key == VK_ESCAPE && button->Cancel())) {
            button->Click();
            return true;
        }
    }
    return false;
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.WinClassName = L"ClasslibForm";
    if (Parent() != nullptr) return;  // a form placed inside another control
    // Not clipping its children, as a dialog box does not: they are erased and
    // framed in their own first paint, with the device context that paints
    // them, instead of while the form shows, each with one more of its own.
    // A pop-up with a caption has the same frame as an overlapped window, but
    // the system does not work out size limits for it whenever it is made or
    // resized: its border is fixed anyway. The taskbar button comes from
    // WS_EX_APPWINDOW.
    params.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    if (borderStyle_ == bsDialog) {
        params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    } else if (minimizeBox_) {
        params.Style |= WS_MINIMIZEBOX;
    }
    if (showOnTaskbar_) params.ExStyle |= WS_EX_APPWINDOW;
    if (iconResource_ != 0) {
        // Through the class the window has its icons from the start, which
        // costs less than setting them on the window: the program's forms
        // share one icon.
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        const auto load = [&](int metric) {
            const int size = SystemMetricForPPI(metric, currentPPI_);
            return static_cast<HICON>(
                LoadImageW(instance, MAKEINTRESOURCEW(iconResource_), IMAGE_ICON, size, size, LR_SHARED));
        };
        icons_[ICON_BIG] = params.Icon = load(SM_CXICON);
        icons_[ICON_SMALL] = params.SmallIcon = load(SM_CXSMICON);
    }
    RECT rect{0, 0, clientWidth_, clientHeight_};
    AdjustWindowRectForPPI(rect, params.Style, params.ExStyle, currentPPI_);
    params.Width = rect.right - rect.left;
    params.Height = rect.bottom - rect.top;
    if (position_ == poScreenCenter) {
        const POINT origin = CenteredInWorkArea(params.Width, params.Height);
        params.X = origin.x;
        params.Y = origin.y;
    }
}

void TCustomForm::CreateWnd() {
    if (Parent() != nullptr) {
        TWinControl::CreateWnd();
        return;
    }
    const int ppi = MonitorPPI(POINT{Left(), Top()});
    if (ppi != currentPPI_) ScaleTo(ppi);
    TWinControl::CreateWnd();
    // The window was made as large as the system says its frame needs at the
    // form's density. A system that draws another frame (one that scales no
    // frames, or a window not per-monitor aware in version 2) keeps its
    // caption at its own density: the client area keeps its size all the same.
    const SIZE client = ClientSize();
    if (client.cx == clientWidth_ && client.cy == clientHeight_) return;
    const SIZE frame = FrameSize();
    const int width = frame.cx + clientWidth_, height = frame.cy + clientHeight_;
    const POINT origin = position_ == poScreenCenter ? CenteredInWorkArea(width, height) : POINT{Left(), Top()};
    SetBounds(origin.x, origin.y, width, height);
}

void TCustomForm::CreateWindowHandleDone() {
    if (iconResource_ == 0) return;
    // A form whose class was registered with other icons (another form's,
    // or at another scale) gets its own on the window.
    const std::pair<WPARAM, int> kinds[] = {{ICON_BIG, GCLP_HICON}, {ICON_SMALL, GCLP_HICONSM}};
    for (const auto& [kind, classIcon] : kinds) {
        const HICON icon = icons_[kind];
        if (reinterpret_cast<HICON>(GetClassLongPtrW(Handle(), classIcon)) != icon)
            SendMessageW(Handle(), WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

void TCustomForm::ScaleTo(int ppi) {
    const int from = std::exchange(currentPPI_, ppi);
    clientWidth_ = ScalePixels(clientWidth_, ppi, from);
    clientHeight_ = ScalePixels(clientHeight_, ppi, from);
    // Bounds before fonts, and at the new density already: a control that
    // sizes itself to its font (an edit) then does so once, for the new
    // density, and is not scaled a second time.
    ScaleBounds(this, from, ppi);
    Font().SetHeight(ScalePixels(Font().Height(), ppi, from));
    ScaleOwnFonts(this, from, ppi);
}

void TCustomForm::FocusActiveControl() {
    if (activeControl_ != nullptr && activeControl_->CanFocus()) {
        ::SetFocus(activeControl_->Handle());
    } else {
        SelectNext(nullptr, true);
    }
}

void TCustomForm::ControlFocused(TWinControl* control) {
    if (Parent() != nullptr)
        TWinControl::ControlFocused(control);  // a form inside another: the outer one keeps it
    else
        SetActiveControl(control);
}

void TCustomForm::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_CLOSE: Close(); return;
        case WM_QUERYENDSESSION: message.Result = CloseQuery() ? TRUE : FALSE; return;
        case WM_ACTIVATE:
            if (LOWORD(message.WParam) != WA_INACTIVE && HIWORD(message.WParam) == 0) {
                FocusActiveControl();
                return;
            }
            break;
        case WM_SETFOCUS:
            if (Parent() == nullptr) {
                FocusActiveControl();
                return;
            }
            break;
        case WM_WINDOWPOSCHANGING:
            // Every way of showing a window (ShowWindow, SetWindowPos) passes
            // here first. The controls get their windows now, in one pass and
            // one layout, with the fonts and places they have when the form
            // shows; those that have one already keep it.
            if (reinterpret_cast<const WINDOWPOS*>(message.LParam)->flags & SWP_SHOWWINDOW) {
                const TAlignLock layout(*this);
                CreateControlWindows();
            }
            break;
        case WM_DPICHANGED: {
            const TAlignLock layout(*this);
            ScaleTo(HIWORD(message.WParam));
            const RECT* suggested = reinterpret_cast<const RECT*>(message.LParam);
            SetBounds(suggested->left, suggested->top, suggested->right - suggested->left,
                      suggested->bottom - suggested->top);
            Realign();
            return;
        }
        default: break;
    }
    TWinControl::WndProc(message);
}

TCustomForm* GetParentForm(TControl* control, bool topForm) {
    TControl* top = control;
    while (top != nullptr && top->Parent() != nullptr) {
        if (!topForm && dynamic_cast<TCustomForm*>(top) != nullptr) return static_cast<TCustomForm*>(top);
        top = top->Parent();
    }
    return dynamic_cast<TCustomForm*>(top);
}

}  // namespace classlib

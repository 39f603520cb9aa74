#include "classlib/ui/win_control.h"

#include <algorithm>
#include <unordered_map>

#include "classlib/system/dpi.h"
#include "classlib/ui/application_services.h"
#include "classlib/ui/window_class.h"

namespace classlib {

namespace {

// The control whose window is being made on this thread: the first message
// of a new window may arrive before WM_NCCREATE hands over its parameters.
thread_local TWinControl* creatingControl = nullptr;

// Which control each window of the process belongs to. Kept here rather than
// on the windows: storing data on a window is a call into the system for every
// window made, and the window procedure reads it for every message.
class TWindowTable {
public:
    TWinControl* Find(HWND window) {
        AcquireSRWLockShared(&lock_);
        const auto found = controls_.find(window);
        TWinControl* control = found != controls_.end() ? found->second : nullptr;
        ReleaseSRWLockShared(&lock_);
        return control;
    }
    void Add(HWND window, TWinControl* control) {
        AcquireSRWLockExclusive(&lock_);
        controls_[window] = control;
        ReleaseSRWLockExclusive(&lock_);
    }
    void Remove(HWND window) {
        AcquireSRWLockExclusive(&lock_);
        controls_.erase(window);
        ReleaseSRWLockExclusive(&lock_);
    }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, TWinControl*> controls_;
};

TWindowTable& WindowTable() {
    static TWindowTable table;
    return table;
}

}  // namespace

LRESULT CALLBACK ControlWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* control = WindowTable().Find(window);
    if (control == nullptr) {
        control = std::exchange(creatingControl, nullptr);
        if (control == nullptr) return DefWindowProcW(window, msg, wParam, lParam);
        control->AttachWindow(window);
    }
    TMessage message{msg, wParam, lParam, 0};
    try {
        control->WindowProc()(message);
    } catch (...) {
        ApplicationServices().HandleException(control);
    }
    if (msg == WM_NCDESTROY) control->DetachWindow();
    return message.Result;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Gone already (BeforeDestruction), unless the control lived on the stack.
    DestroyHandle();
    // Children outlive this part of the object; they must not reach back.
    for (TControl* control : controls_) control->parent_ = nullptr;
    controls_.clear();
}

TWinControl* TWinControl::FromHandle(HWND window) { return window != nullptr ? WindowTable().Find(window) : nullptr; }

HWND TWinControl::Handle() {
    if (!handle_) {
        if (Parent() != nullptr) Parent()->HandleNeeded();
        CreateWnd();
    }
    return handle_.get();
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    if (Parent() != nullptr) {
        params.Style |= WS_CHILD | WS_CLIPSIBLINGS;
        params.WndParent = Parent()->Handle();
        if (Visible()) params.Style |= WS_VISIBLE;
    }
    if (!Enabled()) params.Style |= WS_DISABLED;
    if (tabStop_) params.Style |= WS_TABSTOP;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    systemProc_ = RegisterControlClass(params.WinClassName, params.SystemClassName, params.Icon, params.SmallIcon);
    creatingControl = this;
    // Child ids stay clear of IDOK and IDCANCEL.
    static INT_PTR nextChildId = 1000;
    const HMENU id = (params.Style & WS_CHILD) ? reinterpret_cast<HMENU>(nextChildId++) : nullptr;
    HWND window =
        CreateWindowExW(params.ExStyle, params.WinClassName, StoredText().c_str(), params.Style, params.X, params.Y,
                        params.Width, params.Height, params.WndParent, id, GetModuleHandleW(nullptr), this);
    const DWORD error = GetLastError();
    creatingControl = nullptr;
    if (window == nullptr) throw WindowCreationError(params.WinClassName, error);
    // Creation sends no WM_WINDOWPOSCHANGED: take the size the window really
    // got (a form's comes from its client size), or a later move made with
    // the stored bounds would shrink it.
    SyncBoundsFromWindow();
    // Also the first message after WM_CREATE, at which a hook on the control
    // learns the new window's handle.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    CreateWindowHandleDone();
    Realign();
}

void TWinControl::CreateControlWindows() {
    for (TControl* control : controls_) {
        auto* child = dynamic_cast<TWinControl*>(control);
        if (child == nullptr) continue;
        if (!child->handle_) child->CreateWnd();
        child->CreateControlWindows();
    }
    Realign();
}

void TWinControl::AttachWindow(HWND window) {
    handle_.reset(window);
    WindowTable().Add(window, this);
}

void TWinControl::DetachWindow() {
    HWND window = handle_.release();
    if (window == nullptr) return;
    WindowTable().Remove(window);
}

void TWinControl::DestroyHandle() {
    // The window stays ours until WM_NCDESTROY, so messages sent while it is
    // destroyed still see a live handle.
    if (handle_) DestroyWindow(handle_.get());
    DetachWindow();
}

void TWinControl::RecreateWnd() {
    if (!HandleAllocated()) return;
    DestroyHandle();
    HandleNeeded();
    CreateControlWindows();
}

void TWinControl::SetParent(TWinControl* parent) {
    if (parent == Parent()) return;
    // The window belongs to the old parent. A new one is made as any window
    // is: by the form's pass before it shows, or by Handle.
    if (HandleAllocated()) DestroyHandle();
    TControl::SetParent(parent);
    if (parent != nullptr && ParentFont()) SetParentFont(true);
}

void TWinControl::PlaceAligned(int left, int top, int width, int height) {
    // The window is where its stored bounds say: a pass that changes nothing
    // moves nothing.
    if (left == Left() && top == Top() && width == Width() && height == Height()) return;
    StoreBounds(left, top, width, height);
    MoveWindowTo(left, top, width, height);
}

void TWinControl::MoveWindowTo(int left, int top, int width, int height) {
    if (!handle_) return;
    SetWindowPos(handle_.get(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SyncBoundsFromWindow() {
    RECT rect{};
    if (!GetWindowRect(handle_.get(), &rect)) return;
    if (Parent() != nullptr && Parent()->HandleAllocated())
        MapWindowPoints(HWND_DESKTOP, Parent()->handle_.get(), reinterpret_cast<POINT*>(&rect), 2);
    StoreBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void TWinControl::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    if (HandleAllocated()) ShowWindow(handle_.get(), visible ? SW_SHOW : SW_HIDE);
}

void TWinControl::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    if (HandleAllocated()) EnableWindow(handle_.get(), enabled);
}

std::wstring TWinControl::Text() const {
    if (!handle_) return TControl::Text();
    const int length = GetWindowTextLengthW(handle_.get());
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_.get(), text.data(), length + 1)));
    return text;
}

void TWinControl::SetText(const std::wstring& text) {
    TControl::SetText(text);
    if (HandleAllocated()) SetWindowTextW(handle_.get(), text.c_str());
}

std::vector<TWinControl*> TWinControl::TabOrderedChildren() const {
    std::vector<TWinControl*> children;
    for (TControl* control : controls_) {
        if (auto* child = dynamic_cast<TWinControl*>(control)) children.push_back(child);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return children;
}

bool TWinControl::CanFocus() const {
    for (const TWinControl* control = this; control != nullptr; control = control->Parent()) {
        if (!control->Visible() || !control->Enabled()) return false;
    }
    return true;
}

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_.get(); }

void TWinControl::SetFocus() {
    if (Parent() != nullptr) Parent()->ControlFocused(this);
    ::SetFocus(Handle());
}

int TWinControl::CurrentPPI() const { return Parent() != nullptr ? Parent()->CurrentPPI() : kDesignPPI; }

void TWinControl::ControlFocused(TWinControl* control) {
    if (Parent() != nullptr) Parent()->ControlFocused(control);
}

SIZE TWinControl::ClientSize() {
    if (!handle_) return SIZE{Width(), Height()};
    RECT rect{};
    GetClientRect(handle_.get(), &rect);
    return SIZE{rect.right, rect.bottom};
}

void TWinControl::Realign() {
    if (!handle_) return;
    if (alignDisabled_ > 0) {
        realignDue_ = true;
        return;
    }
    realignDue_ = false;
    const SIZE size = ClientSize();
    RECT area{0, 0, size.cx, size.cy};
    AdjustClientRect(area);
    std::vector<TControl*> aligned;
    std::vector<TAlignedChild> children;
    for (TControl* control : controls_) {
        if (control->Align() == alNone || !control->Visible()) continue;
        aligned.push_back(control);
        children.push_back({control->Align(), {control->Left(), control->Top(), control->Width(), control->Height()}});
    }
    const std::vector<TAlignBounds> placed = AlignChildren({area.left, area.top, area.right, area.bottom}, children);
    for (size_t i = 0; i < aligned.size(); ++i)
        aligned[i]->PlaceAligned(placed[i].Left, placed[i].Top, placed[i].Width, placed[i].Height);
}

void TWinControl::EnableAlign() {
    if (--alignDisabled_ == 0 && realignDue_) Realign();
}

bool TWinControl::WantsKey(WPARAM virtualKey) {
    if (!handle_) return false;
    // Asked without a message: edit controls then stay out of dialog mode,
    // in which they would send Enter and Esc to the parent themselves.
    const LRESULT code = SendMessageW(handle_.get(), WM_GETDLGCODE, virtualKey, 0);
    return (code & DLGC_WANTALLKEYS) != 0 || (virtualKey == VK_TAB && (code & DLGC_WANTTAB) != 0);
}

void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_COMMAND:
            // Notifications go back to the child that sent them.
            if (auto* child = FromHandle(reinterpret_cast<HWND>(message.LParam)); child != nullptr && child != this) {
                message.Result = child->Perform(CN_COMMAND, message.WParam, message.LParam);
                return;
            }
            break;
        case WM_SETFOCUS:
            if (Parent() != nullptr) Parent()->ControlFocused(this);
            break;
        case WM_DESTROY: StoredText() = Text(); break;
        default: break;
    }
    TControl::WndProc(message);
    if (message.Msg == WM_WINDOWPOSCHANGED && handle_ && !IsIconic(handle_.get())) SyncBoundsFromWindow();
    if (message.Msg == WM_SIZE) Realign();
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (!handle_) return;
    // Windows of our own classes answer for their font as system controls do.
    if (message.Msg == WM_GETFONT && !HasSystemClass()) {
        message.Result = reinterpret_cast<LRESULT>(Font().Handle());
        return;
    }
    // Without a frame or scroll bars there is no non-client area: the system
    // would take a device context to draw nothing.
    if (message.Msg == WM_NCPAINT && !HasNonClientArea()) {
        message.Result = 0;
        return;
    }
    message.Result = CallWindowProcW(systemProc_, handle_.get(), message.Msg, message.WParam, message.LParam);
}

bool TWinControl::HasNonClientArea() const {
    const LONG_PTR style = GetWindowLongPtrW(handle_.get(), GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(handle_.get(), GWL_EXSTYLE);
    return (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL)) != 0 ||
           (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME)) != 0;
}

void TWinControl::FontChanged() {
    if (handle_ && HasSystemClass())
        SendMessageW(handle_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
    for (TControl* control : controls_) {
        if (control->ParentFont()) control->SetParentFont(true);
    }
}

void TWinControl::UpdateStyleBit(DWORD bit, bool on) {
    if (!handle_) return;
    const LONG_PTR style = GetWindowLongPtrW(handle_.get(), GWL_STYLE);
    SetWindowLongPtrW(handle_.get(), GWL_STYLE, on ? (style | bit) : (style & ~static_cast<LONG_PTR>(bit)));
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    Realign();
}

}  // namespace classlib

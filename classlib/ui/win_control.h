#pragma once
// Window controls: a control with a window of its own.
#include <windows.h>

#include <string>
#include <vector>

#include "classlib/system/unique_handle.h"
#include "classlib/ui/control.h"

namespace classlib {

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window. A form makes its controls' windows in one pass before it
    // shows (CreateControlWindows); asking a control that has none yet for
    // its handle is the only other way a window is made: at once, with the
    // font and place the control has then, its parents' windows first (not
    // their other controls'). Throws an Exception when the system cannot
    // make it.
    HWND Handle();
    bool HandleAllocated() const { return static_cast<bool>(handle_); }
    void HandleNeeded() { Handle(); }
    // Destroys the window and makes a new one for the same control, with
    // those of the controls inside it.
    void RecreateWnd();
    void DestroyHandle();

    void SetParent(TWinControl* parent) override;
    void PlaceAligned(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    std::wstring Text() const override;
    void SetText(const std::wstring& text) override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_[index]; }
    // Children in tab order.
    std::vector<TWinControl*> TabOrderedChildren() const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();
    // Client size as the window reports it, or the stored size without one.
    SIZE ClientSize();
    // Lays the aligned children out in the client area; while alignment is
    // disabled, only notes that a pass is due.
    void Realign();
    // Many changes in a row lay the children out once: the pass that they
    // ask for runs when the last EnableAlign matches the first DisableAlign.
    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();
    // The pixels per inch the control is drawn at: its form's.
    virtual int CurrentPPI() const;

    // The control of one of our windows, or null.
    static TWinControl* FromHandle(HWND window);

    // Whether the control wants a key itself instead of the form's dialog keys.
    virtual bool WantsKey(WPARAM virtualKey);
    // Alt+character: true when the character is this control's accelerator.
    virtual bool DialogChar(wchar_t character) {
        (void)character;
        return false;
    }
    // The focus arrived by Tab.
    virtual void SelectedByKeyboard() {}

protected:
    struct TCreateParams {
        const wchar_t* WinClassName = L"";
        const wchar_t* SystemClassName = nullptr;  // class we extend, or none
        DWORD Style = 0;
        DWORD ExStyle = 0;
        int X = 0, Y = 0, Width = 0, Height = 0;
        HWND WndParent = nullptr;
        HICON Icon = nullptr, SmallIcon = nullptr;  // for a class of our own, made with it
    };
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // Called once the new window exists and is tied to the control.
    virtual void CreateWindowHandleDone() {}
    // Makes the windows that the controls inside lack, depth first, and lays
    // them out; hidden ones are made hidden.
    void CreateControlWindows();
    void BeforeDestruction() override { DestroyHandle(); }
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void FontChanged() override;
    void BoundsChanged() override { MoveWindowTo(Left(), Top(), Width(), Height()); }
    void UpdateStyleBit(DWORD bit, bool on);
    // The part of the client area that aligned children share.
    virtual void AdjustClientRect(RECT& area) { (void)area; }
    // A control below this one got the focus. Passed up to the form at the
    // top, which keeps it as its active control.
    virtual void ControlFocused(TWinControl* control);

private:
    friend LRESULT CALLBACK ControlWindowProc(HWND, UINT, WPARAM, LPARAM);
    friend class TControl;
    void AttachWindow(HWND window);
    // Windows of system classes (edit, button) draw with the font they are
    // sent; those of our own classes use Font() and answer WM_GETFONT with it.
    bool HasSystemClass() const { return systemProc_ != DefWindowProcW; }
    bool HasNonClientArea() const;
    void MoveWindowTo(int left, int top, int width, int height);
    void SyncBoundsFromWindow();
    void DetachWindow();
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    UniqueHwnd handle_;
    WNDPROC systemProc_ = nullptr;
    std::vector<TControl*> controls_;  // not owned: the owner frees them
    bool tabStop_ = false;
    int alignDisabled_ = 0;
    bool realignDue_ = false;
};

// Keeps a control's alignment disabled for its lifetime, whatever ends it.
class TAlignLock {
public:
    explicit TAlignLock(TWinControl& control) : control_(control) { control_.DisableAlign(); }
    ~TAlignLock() { control_.EnableAlign(); }
    TAlignLock(const TAlignLock&) = delete;
    TAlignLock& operator=(const TAlignLock&) = delete;

private:
    TWinControl& control_;
};

}  // namespace classlib

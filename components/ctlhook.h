#pragma once
// CTLHOOK: a component that takes over the message procedure of one window
// control, so that a descendant sees every message of that control first.
#include <windows.h>

#include "classlib/ui/component.h"
#include "classlib/ui/form.h"
#include "classlib/ui/message.h"
#include "classlib/ui/win_control.h"

namespace components {

enum THookTarget {
    htControl = 0,  // the control named by Control
    htForm = 1,     // the form that holds Control, or the form that owns the component
};

class TControlHook : public classlib::TComponent {
public:
    explicit TControlHook(classlib::TComponent* AOwner);
    ~TControlHook() override;

    void Loaded() override;
    void Notification(classlib::TComponent* AComponent, classlib::TOperation Operation) override;

    classlib::TWinControl* Control() const { return FControl; }
    // Unhooks, stores and hooks again, even when the value is the same.
    void SetControl(classlib::TWinControl* Value);

protected:
    // Reasons passed to TargetHandleChanged.
    static constexpr int kWindowGone = 1;
    static constexpr int kNewWindow = 2;

    THookTarget Target() const { return FTargetType; }
    void SetTarget(THookTarget Value);

    // The hooked window went (kWindowGone) or a new one exists (kNewWindow).
    // An override calls this first.
    virtual void TargetHandleChanged(int Reason);
    // Passes the message to the procedure the hook replaced. An override that
    // consumes a message does not call this for it.
    virtual void TargetWndProc(classlib::TMessage& Message);

    // The hooked window as last learned: null when there is none, or
    // NewWindowPending() while a new window's handle is not read yet.
    HWND FHWndHookTarget = nullptr;

    static HWND NewWindowPending() { return reinterpret_cast<HWND>(static_cast<INT_PTR>(-1)); }

private:
    classlib::TWinControl* GetHookTargetControl();
    void SetHookActive(bool Active);
    void HookWndProc(classlib::TMessage& Message);
    classlib::TWndMethod BoundHookWndProc();
    // Takes this hook out of its control's chain of procedures, wherever it sits there.
    void Unlink();

    THookTarget FTargetType = htControl;
    classlib::TWinControl* FControl = nullptr;     // not owned
    classlib::TWinControl* FHookTarget = nullptr;  // not owned; the control hooked now
    classlib::TWndMethod FOrgHookWndProc;          // what the hook replaced
};

// The form that a component belongs to: the component itself when it is a
// form, the outermost form around it when it is a control, else the nearest
// owner for which one of these holds. Null when there is none.
classlib::TCustomForm* FindOwnerForm(classlib::TComponent* C);

}  // namespace components

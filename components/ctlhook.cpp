#include "components/ctlhook.h"

#include "classlib/system/exception.h"

namespace components {

using classlib::TComponent;
using classlib::TControl;
using classlib::TCustomForm;
using classlib::TMessage;
using classlib::TWinControl;

TControlHook::TControlHook(TComponent* AOwner) : TComponent(AOwner) {}

TControlHook::~TControlHook() { SetHookActive(false); }

void TControlHook::Loaded() {
    TComponent::Loaded();
    // Hook again with the final property values.
    SetControl(FControl);
}

void TControlHook::Notification(TComponent* AComponent, classlib::TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != classlib::opRemove) return;
    if (AComponent == FHookTarget) {
        // The control is going away: its procedure is not written back.
        TargetHandleChanged(kWindowGone);
        FHookTarget = nullptr;
    }
    // A later setter call or Loaded must not reach a control that is gone.
    if (AComponent == FControl) FControl = nullptr;
}

void TControlHook::SetControl(TWinControl* Value) {
    SetHookActive(false);
    FControl = Value;
    if (FControl != nullptr) FControl->FreeNotification(this);
    SetHookActive(true);
}

void TControlHook::SetTarget(THookTarget Value) {
    SetHookActive(false);
    FTargetType = Value;
    SetHookActive(true);
}

TWinControl* TControlHook::GetHookTargetControl() {
    if (FTargetType == htForm) return FindOwnerForm(FControl != nullptr ? static_cast<TComponent*>(FControl) : this);
    return FControl;
}

void TControlHook::SetHookActive(bool Active) {
    if (ComponentState().Contains(classlib::csDesigning)) return;
    if (Active) {
        TWinControl* target = GetHookTargetControl();
        // Reading the handle makes the window when it does not exist yet.
        HWND window = target != nullptr ? target->Handle() : nullptr;
        if (window == nullptr) {
            if (FTargetType == htForm) throw classlib::Exception(L"フック先を特定できません。");
            return;
        }
        FHWndHookTarget = window;
        FHookTarget = target;
        target->FreeNotification(this);
        FOrgHookWndProc = target->WindowProc();
        target->SetWindowProc(classlib::TWndMethod::Bind<&TControlHook::HookWndProc>(this));
    } else {
        if (FHookTarget == nullptr) return;
        // Hooks on one control come off in the reverse order of going on, so
        // the saved procedure is written back as it is.
        FHookTarget->SetWindowProc(FOrgHookWndProc);
        FHWndHookTarget = nullptr;
        FHookTarget = nullptr;
    }
}

void TControlHook::HookWndProc(TMessage& Message) {
    // The new window's handle is read at the first message after WM_CREATE,
    // once the control has taken the window as its own.
    if (Message.Msg == WM_CREATE)
        FHWndHookTarget = NewWindowPending();
    else if (Message.Msg == WM_DESTROY)
        TargetHandleChanged(kWindowGone);
    else if (FHWndHookTarget == NewWindowPending() && FHookTarget != nullptr && FHookTarget->HandleAllocated())
        TargetHandleChanged(kNewWindow);
    TargetWndProc(Message);
}

void TControlHook::TargetHandleChanged(int Reason) {
    FHWndHookTarget = Reason == kWindowGone ? nullptr : FHookTarget->Handle();
}

void TControlHook::TargetWndProc(TMessage& Message) { FOrgHookWndProc(Message); }

TCustomForm* FindOwnerForm(TComponent* C) {
    for (; C != nullptr; C = C->Owner()) {
        if (auto* form = dynamic_cast<TCustomForm*>(C)) return form;
        if (auto* control = dynamic_cast<TControl*>(C)) return classlib::GetParentForm(control, true);
    }
    return nullptr;
}

}  // namespace components

#include "components/ctlhook.h"

#include <vector>

#include "classlib/system/exception.h"
#include "classlib/system/ui_text.h"
#include "components/res/text_ids.h"

namespace components {

using classlib::TComponent;
using classlib::TControl;
using classlib::TCustomForm;
using classlib::TMessage;
using classlib::TWinControl;

namespace {

// The hooks in place now, on any control, so that a hook taken off from under
// a later one can find the hook that saved it. One GUI thread: no lock.
std::vector<TControlHook*>& InstalledHooks() {
    static std::vector<TControlHook*> hooks;
    return hooks;
}

}  // namespace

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
        std::erase(InstalledHooks(), this);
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
            if (FTargetType == htForm) throw classlib::Exception(classlib::UiText(IDS_HOOK_TARGET_UNKNOWN));
            return;
        }
        FHWndHookTarget = window;
        FHookTarget = target;
        target->FreeNotification(this);
        FOrgHookWndProc = target->WindowProc();
        target->SetWindowProc(BoundHookWndProc());
        InstalledHooks().push_back(this);
    } else {
        if (FHookTarget == nullptr) return;
        Unlink();
        FHWndHookTarget = nullptr;
        FHookTarget = nullptr;
    }
}

classlib::TWndMethod TControlHook::BoundHookWndProc() {
    return classlib::TWndMethod::Bind<&TControlHook::HookWndProc>(this);
}

void TControlHook::Unlink() {
    std::erase(InstalledHooks(), this);
    const classlib::TWndMethod self = BoundHookWndProc();
    if (FHookTarget->WindowProc() == self) {
        FHookTarget->SetWindowProc(FOrgHookWndProc);
        return;
    }
    // Hooks on one control may come off in any order: one hooked later saved
    // this one, and from now on passes messages to what this one replaced.
    for (TControlHook* outer : InstalledHooks()) {
        if (outer->FOrgHookWndProc == self) {
            outer->FOrgHookWndProc = FOrgHookWndProc;
            return;
        }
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

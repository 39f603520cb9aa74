#include "classlib/ui/menus.h"

#include <algorithm>

#include "classlib/system/unique_handle.h"
#include "classlib/ui/win_control.h"

namespace classlib {

void TMenuItem::Click() {
    if (autoCheck_) checked_ = !checked_;
    if (OnClick) OnClick(this);
}

void TPopupMenu::Popup(int x, int y) {
    UniqueHmenu menu(CreatePopupMenu());
    if (!menu) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]->Visible()) continue;
        if (items_[i]->Caption() == L"-") {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = MF_STRING | (items_[i]->Checked() ? MF_CHECKED : MF_UNCHECKED);
        AppendMenuW(menu.get(), flags, i + 1, items_[i]->Caption().c_str());
    }
    HWND owner = nullptr;
    if (auto* control = dynamic_cast<TWinControl*>(Owner())) owner = control->Handle();
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, x, y, 0, owner, nullptr));
    if (chosen >= 1 && chosen <= items_.size()) items_[chosen - 1]->Click();
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) items_.erase(std::remove(items_.begin(), items_.end(), AComponent), items_.end());
}

}  // namespace classlib

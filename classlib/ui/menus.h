#pragma once
// Popup menus and their items.
#include <string>
#include <vector>

#include "classlib/ui/events.h"

namespace classlib {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption) { caption_ = std::move(caption); }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    // The item turns its own check mark over before OnClick runs.
    void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }
    // A hidden item is left out of the menu when it pops up.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    void Click();

    TNotifyEvent OnClick;

private:
    std::wstring caption_;
    bool checked_ = false;
    bool autoCheck_ = false;
    bool visible_ = true;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

    void Add(TMenuItem* item) { items_.push_back(item); }
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_[index]; }

    // Shows the menu with its top-left corner at a screen point and runs the
    // chosen item's click. An item captioned "-" is a separator line.
    void Popup(int x, int y);

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::vector<TMenuItem*> items_;  // not owned: the owner frees the items
};

}  // namespace classlib

/*
 * Keeps a control's bounds, look and parent link, and carries messages to it. Perform wraps its
 * arguments in a TMessage and sends it through windowProc_, which leads to WndProc and then
 * DefaultHandler unless a hook has replaced it. A change of alignment, visibility or an aligned
 * control's bounds ends in the parent's Realign.
 */
#include "classlib/ui/control.h"

#include "classlib/ui/win_control.h"

namespace classlib {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), windowProc_(OwnWindowProc()) {
    font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() { SetParent(nullptr); }

// RemoveControl runs while parent_ still names the old parent, InsertControl once it names the new
// one; null only detaches.
void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_ != nullptr) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->InsertControl(this);
}

void TControl::SetWindowProc(const TWndMethod& method) { windowProc_ = method; }

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    windowProc_(message);
    return message.Result;
}

void TControl::StoreBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Unchanged bounds stop here, so setting the same height again costs no layout.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    StoreBounds(left, top, width, height);
    // Moved before the parent's layout, which moves it again only when its
    // alignment changes the bounds asked for.
    BoundsChanged();
    if (parent_ != nullptr && align_ != alNone) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_ != nullptr) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (parent_ != nullptr) parent_->Realign();
}

void TControl::SetEnabled(bool enabled) { enabled_ = enabled; }

void TControl::SetText(const std::wstring& text) { text_ = text; }

// Turning this off leaves the current font values in place.
void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_ && parent_ != nullptr) font_.Assign(parent_->Font());
}

void TControl::WndProc(TMessage& message) { DefaultHandler(message); }

void TControl::DefaultHandler(TMessage& message) { message.Result = 0; }

}  // namespace classlib

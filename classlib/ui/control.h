#pragma once
// Controls: parent, bounds, alignment, text, font and the replaceable
// message procedure through which every dispatched message passes.
#include <windows.h>

#include <string>

#include "classlib/ui/align_layout.h"
#include "classlib/ui/component.h"
#include "classlib/ui/font.h"
#include "classlib/ui/message.h"

namespace classlib {

class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    // Every message dispatched to the control goes through WindowProc. It
    // starts as the control's own procedure; a hook may save and replace it.
    TWndMethod WindowProc() const { return windowProc_; }
    virtual void SetWindowProc(const TWndMethod& method);
    TWndMethod OwnWindowProc() { return TWndMethod::Bind<&TControl::WndProc>(this); }
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    // Used by the parent's layout: moves the control without a new layout.
    virtual void PlaceAligned(int left, int top, int width, int height) { StoreBounds(left, top, width, height); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    virtual std::wstring Text() const { return text_; }
    virtual void SetText(const std::wstring& text);
    std::wstring Caption() const { return Text(); }
    void SetCaption(const std::wstring& caption) { SetText(caption); }

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

protected:
    // The control's own procedure; what is not handled goes to DefaultHandler.
    virtual void WndProc(TMessage& message);
    virtual void DefaultHandler(TMessage& message);
    virtual void FontChanged() {}
    // The stored bounds have changed.
    virtual void BoundsChanged() {}
    // Bounds as stored, without moving any window.
    void StoreBounds(int left, int top, int width, int height);
    std::wstring& StoredText() { return text_; }

private:
    friend class TWinControl;

    TWinControl* parent_ = nullptr;  // not owned
    TWndMethod windowProc_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    std::wstring text_;
    TFont font_;
    bool parentFont_ = true;
    int tabOrder_ = -1;
};

}  // namespace classlib

#pragma once
// Forms: top-level windows built from a description of their components,
// designed at 96 DPI and scaled to the monitor they appear on.
#include <windows.h>

#include <utility>

#include "classlib/system/dpi.h"
#include "classlib/ui/events.h"
#include "classlib/ui/win_control.h"

namespace classlib {

enum TFormBorderStyle { bsSingle, bsDialog };
enum TFormPosition { poDesigned, poScreenCenter };

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);

    // Builds the form: reads its description (components made in creation
    // order, properties set through their setters while loading), calls
    // Loaded on the form and then on each component, then OnCreate. An
    // exception of OnCreate goes to the standard display, not to the caller.
    void AfterConstruction();

    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
    void SetMinimizeBox(bool on) { minimizeBox_ = on; }
    void SetPosition(TFormPosition position) { position_ = position; }
    void SetClientSize(int width, int height);
    // The outer height of this form's window with a client area `clientHeight`
    // high, in the frame (title bar and borders) that the window has.
    int HeightForClientHeight(int clientHeight);
    void SetIconResource(int id) { iconResource_ = id; }
    void SetShowOnTaskbar(bool on) { showOnTaskbar_ = on; }

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }
    // Moves the focus to the next (or previous) control that takes it.
    void SelectNext(TWinControl* current, bool forward);

    void Show();
    void Hide() { SetVisible(false); }
    void Close();
    bool CloseQuery();

    // Tab, Enter, Esc and Alt accelerators; true when the key was used.
    bool DialogKey(const MSG& msg);

    int CurrentPPI() const override { return currentPPI_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;

protected:
    // Each form makes its components here, in creation order.
    virtual void ReadDescription() {}
    template <typename T>
    T* NewComponent(const wchar_t* name) {
        auto* component = new T(this);
        component->SetName(name);
        return component;
    }

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void CreateWindowHandleDone() override;
    void WndProc(TMessage& message) override;
    void ControlFocused(TWinControl* control) override;

private:
    // The room that the window's frame takes across and down. Makes the
    // window if need be.
    SIZE FrameSize();
    void ScaleTo(int ppi);
    void FocusActiveControl();
    bool ClickDialogButton(WPARAM key);

    TFormBorderStyle borderStyle_ = bsSingle;
    bool minimizeBox_ = true;
    bool showOnTaskbar_ = false;
    TFormPosition position_ = poDesigned;
    int clientWidth_ = 0, clientHeight_ = 0;
    int iconResource_ = 0;
    HICON icons_[2] = {};  // by ICON_SMALL and ICON_BIG, at the form's scale; shared, not owned
    int currentPPI_ = kDesignPPI;
    bool shown_ = false;
    TWinControl* activeControl_ = nullptr;  // not owned
};

using TForm = TCustomForm;

// The form that holds the control: the outermost one, or with `topForm`
// false the nearest (the control itself when it is a form). Null when the
// control does not lie on a form.
TCustomForm* GetParentForm(TControl* control, bool topForm = true);

// Makes a form the way the application does: construct from the owner and
// `arguments`, then build it.
template <typename T, typename... Arguments>
T* CreateForm(TComponent* owner, Arguments&&... arguments) {
    auto* form = new T(owner, std::forward<Arguments>(arguments)...);
    form->AfterConstruction();
    return form;
}

}  // namespace classlib

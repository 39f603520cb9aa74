/*
 * Declares the edit fields over a shared base: TCustomEdit keeps the read-only flag and text limit
 * and raises OnChange, TEdit adds upper case and a height fitted to the font, TMemo adds wrapping
 * and the Enter key. The overrides hook into window creation: CreateParams sets the styles
 * beforehand, CreateWindowHandleDone works on the finished window.
 */
#pragma once
// Edit fields: the one-line TEdit and the multi-line TMemo.
#include "classlib/ui/events.h"
#include "classlib/ui/win_control.h"

namespace classlib {

enum TEditCharCase { ecNormal, ecUpperCase };

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // 0 means no limit beyond the system's own.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

    void Clear() { SetText(L""); }
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandleDone() override;
    void WndProc(TMessage& message) override;

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner);

    void SetCharCase(TEditCharCase charCase);
    // The height follows the font: its text height plus room for the border.
    void SetAutoSize(bool autoSize);
    // The form's SelectNext calls this after moving the focus, so tabbing into the field selects
    // its text for overtyping.
    void SelectedByKeyboard() override { SelectAll(); }
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandleDone() override;
    void FontChanged() override;

private:
    // Leaves the height alone while autoSize_ is off or the component is loading.
    void AdjustHeight();

    TEditCharCase charCase_ = ecNormal;
    bool autoSize_ = true;
};

class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* AOwner);

    void SetWordWrap(bool wordWrap);
    void SetWantReturns(bool wantReturns) { wantReturns_ = wantReturns; }
    bool WantsKey(WPARAM virtualKey) override;

protected:
    void CreateParams(TCreateParams& params) override;

private:
    bool wordWrap_ = true;
    // Read in two places that belong together: the ES_WANTRETURN style and WantsKey.
    bool wantReturns_ = true;
};

}  // namespace classlib

#pragma once
// Edit fields: the one-line TEdit and the multi-line TMemo.
#include <cstddef>
#include <optional>

#include "classlib/text/key_edit.h"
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

    // How often the text has changed: each edit, and each time it was set
    // whole. A reader that saw change n and is told of change n + 1 has
    // missed nothing.
    std::size_t ChangeCount() const { return changeCount_; }
    // While OnChange runs for the change one key made (a typed character,
    // Delete): that change, so that a reader of the text can take it
    // without reading the text; otherwise nullptr.
    const TTextEdit* KeyEdit() const { return keyEdit_ ? &*keyEdit_ : nullptr; }

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandleDone() override;
    void WndProc(TMessage& message) override;

private:
    struct PendingKey {
        UINT Msg = 0;
        WPARAM Key = 0;
        TKeyEditState Before;
    };

    TKeyEditState EditState();
    void KeyMessage(TMessage& message);
    void TextChanged(TMessage& message);

    bool wordWrap_ = true;
    bool wantReturns_ = true;
    std::size_t changeCount_ = 0;
    std::optional<PendingKey> pendingKey_;  // the key being handled, until its change
    std::optional<TTextEdit> keyEdit_;
};

}  // namespace classlib

#include "classlib/ui/edit.h"

#include <utility>

#include "classlib/system/dpi.h"

namespace classlib {

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TCustomEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (HandleAllocated()) SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
}

// EM_LIMITTEXT limits what the user enters; text already longer is not cut.
void TCustomEdit::SetMaxLength(int maxLength) {
    maxLength_ = maxLength;
    if (HandleAllocated()) SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

void TCustomEdit::SelectAll() {
    if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.WinClassName = L"ClasslibEdit";
    params.SystemClassName = L"EDIT";
    params.ExStyle |= WS_EX_CLIENTEDGE;
    if (readOnly_) params.Style |= ES_READONLY;
}

// 0 is sent too: without it the edit control would stay at its default limit of 32,767 characters.
void TCustomEdit::CreateWindowHandleDone() { SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0); }

void TCustomEdit::WndProc(TMessage& message) {
    if (message.Msg == CN_COMMAND) {
        // The high word of WParam is the notification code; other codes end here unused.
        if (HIWORD(message.WParam) == EN_CHANGE && OnChange) OnChange(this);
        return;
    }
    TWinControl::WndProc(message);
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TEdit::SetCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    UpdateStyleBit(ES_UPPERCASE, charCase == ecUpperCase);
}

void TEdit::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustHeight();
}

void TEdit::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    params.Style |= ES_AUTOHSCROLL;
    if (charCase_ == ecUpperCase) params.Style |= ES_UPPERCASE;
}

void TEdit::CreateWindowHandleDone() {
    TCustomEdit::CreateWindowHandleDone();
    AdjustHeight();
}

void TEdit::FontChanged() {
    TCustomEdit::FontChanged();
    AdjustHeight();
}

void TEdit::Loaded() {
    // The base goes first, since AdjustHeight does nothing while csLoading is set.
    TCustomEdit::Loaded();
    AdjustHeight();
}

void TEdit::AdjustHeight() {
    // While the description is read the font may change several times: the
    // height follows once, when loading has ended.
    if (!autoSize_ || ComponentState().Contains(csLoading)) return;
    // A text height of 13 and a border of 1 give 13 + 1 * 8 = 21. If the font cannot be measured,
    // the height stays.
    if (const std::optional<int> textHeight = Font().TextHeight())
        SetHeight(*textHeight + SystemMetricForPPI(SM_CYBORDER, CurrentPPI()) * 8);
}

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TMemo::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    RecreateWnd();  // the edit control reads this style only when it is made
}

// The form's DialogKey asks this first: true leaves Enter to the memo, false lets it click the
// default button.
bool TMemo::WantsKey(WPARAM virtualKey) {
    // Tab moves on, Esc belongs to the form; Enter breaks the line.
    return virtualKey == VK_RETURN && wantReturns_;
}

void TMemo::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
    if (wantReturns_) params.Style |= ES_WANTRETURN;
    // Without horizontal scrolling the edit control wraps its lines.
    if (!wordWrap_) params.Style |= ES_AUTOHSCROLL;
}

void TMemo::CreateWindowHandleDone() {
    TCustomEdit::CreateWindowHandleDone();
    ++changeCount_;  // a new window holds its text anew
}

void TMemo::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_CHAR: return KeyMessage(message);
        case WM_KEYDOWN:
            if (message.WParam == VK_DELETE) return KeyMessage(message);
            break;
        case WM_SETTEXT:
            // Windows does not report this change of a multi-line control.
            ++changeCount_;
            break;
        case CN_COMMAND:
            if (HIWORD(message.WParam) == EN_CHANGE) return TextChanged(message);
            break;
        default: break;
    }
    TCustomEdit::WndProc(message);
}

TKeyEditState TMemo::EditState() {
    // Both numbers are kept by the control: asking for them does not cost
    // more with a longer text.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<std::size_t>(::SendMessageW(Handle(), WM_GETTEXTLENGTH, 0, 0));
    return {{start, end}, length};
}

void TMemo::KeyMessage(TMessage& message) {
    struct Restore {
        std::optional<PendingKey>& pending;
        std::optional<PendingKey> outer;
        ~Restore() { pending = std::move(outer); }
    } restore{pendingKey_, std::exchange(pendingKey_, PendingKey{message.Msg, message.WParam, EditState()})};
    TCustomEdit::WndProc(message);
}

void TMemo::TextChanged(TMessage& message) {
    ++changeCount_;
    keyEdit_.reset();
    if (pendingKey_) {
        const TKeyEditState after = EditState();
        keyEdit_ = pendingKey_->Msg == WM_CHAR
                       ? EditByTypedChar(static_cast<wchar_t>(pendingKey_->Key), pendingKey_->Before, after)
                       : EditByDeleteKey(pendingKey_->Before, after);
        // A key makes one change; a further one is something else.
        pendingKey_.reset();
    }
    TCustomEdit::WndProc(message);
    keyEdit_.reset();
}

}  // namespace classlib

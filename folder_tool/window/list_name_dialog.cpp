#include "folder_tool/window/list_name_dialog.h"

#include <vector>

#include "classlib/system/program_text.h"
#include "folder_tool/res/text_ids.h"

namespace folder_tool {

namespace {

enum : WORD { kNameField = 100, kReasonLine = 101 };
constexpr WORD kButtonClass = 0x0080, kEditClass = 0x0081, kStaticClass = 0x0082;

// A dialog template in memory, built item by item as the format lays it out:
// words, with each item on a DWORD boundary.
class TDialogTemplate {
public:
    TDialogTemplate(const std::wstring& title, short width, short height) {
        AddDword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT | DS_CENTER);
        AddDword(0);
        countAt_ = words_.size();
        words_.insert(words_.end(), {0, 0, 0, static_cast<WORD>(width), static_cast<WORD>(height), 0, 0});
        AddText(title);
        words_.push_back(9);
        AddText(L"MS Shell Dlg 2");
    }

    void AddItem(WORD id, WORD systemClass, DWORD style, const std::wstring& text, short x, short y, short width,
                 short height) {
        if (words_.size() % 2 != 0) words_.push_back(0);
        AddDword(WS_CHILD | WS_VISIBLE | style);
        AddDword(0);
        words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
                                     static_cast<WORD>(height), id, 0xFFFF, systemClass});
        AddText(text);
        words_.push_back(0);  // no creation data
        ++words_[countAt_];
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void AddDword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void AddText(const std::wstring& text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    // DWORD-aligned storage, as the dialog manager reads it.
    std::vector<WORD> words_;
    size_t countAt_ = 0;
};

struct TDialogState {
    const NameFaultFn* Fault;  // not owned
    std::wstring Name;
};

std::wstring ItemText(HWND dialog, int id) {
    const HWND item = ::GetDlgItem(dialog, id);
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(item)), L'\0');
    ::GetWindowTextW(item, text.data(), static_cast<int>(text.size() + 1));
    return text;
}

void JudgeName(HWND dialog, TDialogState& state) {
    state.Name = ItemText(dialog, kNameField);
    const std::wstring reason = (*state.Fault)(state.Name);
    ::SetDlgItemTextW(dialog, kReasonLine, reason.c_str());
    ::EnableWindow(::GetDlgItem(dialog, IDOK), !state.Name.empty() && reason.empty());
}

INT_PTR CALLBACK ListNameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Nothing may leave a dialog procedure as an exception; a name that
    // cannot be judged keeps OK disabled.
    try {
        auto* state = reinterpret_cast<TDialogState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
        switch (message) {
            case WM_INITDIALOG:
                ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
                ::EnableWindow(::GetDlgItem(dialog, IDOK), FALSE);
                return TRUE;
            case WM_COMMAND:
                if (LOWORD(wParam) == kNameField && HIWORD(wParam) == EN_CHANGE && state != nullptr) {
                    JudgeName(dialog, *state);
                } else if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                    ::EndDialog(dialog, LOWORD(wParam));
                }
                return TRUE;
            default: return FALSE;
        }
    } catch (...) {
        ::EnableWindow(::GetDlgItem(dialog, IDOK), FALSE);
        return TRUE;
    }
}

}  // namespace

std::optional<std::wstring> AskListName(HWND owner, const NameFaultFn& fault) {
    TDialogTemplate dialog(classlib::UiText(IDS_ZOLT_SAVE_LIST_TITLE), 240, 74);
    dialog.AddItem(0xFFFF, kStaticClass, SS_LEFT, classlib::UiText(IDS_ZOLT_LIST_NAME_LABEL), 7, 7, 226, 10);
    dialog.AddItem(kNameField, kEditClass, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, L"", 7, 19, 226, 13);
    dialog.AddItem(kReasonLine, kStaticClass, SS_LEFT | SS_NOPREFIX, L"", 7, 36, 226, 10);
    dialog.AddItem(IDOK, kButtonClass, WS_TABSTOP | BS_DEFPUSHBUTTON, L"OK", 129, 53, 50, 14);
    dialog.AddItem(IDCANCEL, kButtonClass, WS_TABSTOP | BS_PUSHBUTTON, classlib::UiText(IDS_ZOLT_CANCEL), 183, 53, 50,
                   14);
    TDialogState state{&fault, {}};
    const INT_PTR chosen = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.Get(), owner, ListNameProc,
                                                     reinterpret_cast<LPARAM>(&state));
    if (chosen != IDOK || state.Name.empty()) return std::nullopt;
    return state.Name;
}

}  // namespace folder_tool

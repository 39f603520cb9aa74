#include "setup_tool/setup_form.h"

#include <windows.h>

#include <string>

#include "classlib/ui/screen.h"
#include "setup_tool/context_menu.h"

namespace setup_tool {

TSetupForm* SetupForm = nullptr;

namespace {

// The full path of the running program, however long it is: the buffer
// grows until the answer no longer fills it.
std::wstring OwnModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return L"";
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

TSetupForm::TSetupForm(classlib::TComponent* AOwner) : classlib::TForm(AOwner) { SetupForm = this; }

TSetupForm::~TSetupForm() {
    if (SetupForm == this) SetupForm = nullptr;
}

void TSetupForm::ReadDescription() {
    using namespace classlib;
    SetName(L"SetupForm");
    SetCaption(L"ZOLT");
    SetClientSize(144, 84);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font().SetName(L"Tahoma");
    Font().SetHeight(-11);
    Font().SetCharset(DEFAULT_CHARSET);
    SetIconResource(1);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };

    ButtonReg = NewComponent<TButton>(L"ButtonReg");
    ButtonReg->SetParent(this);
    ButtonReg->SetAlign(alTop);
    ButtonReg->SetBounds(0, 0, 144, 25);
    ButtonReg->SetTabOrder(0);
    ButtonReg->SetCaption(L"レジストリに登録");
    ButtonReg->OnClick = [this](TObject* Sender) { ButtonRegClick(Sender); };

    ButtonUnreg = NewComponent<TButton>(L"ButtonUnreg");
    ButtonUnreg->SetParent(this);
    ButtonUnreg->SetAlign(alBottom);
    ButtonUnreg->SetBounds(0, 59, 144, 25);
    ButtonUnreg->SetTabOrder(1);
    ButtonUnreg->SetCaption(L"レジストリから削除");
    ButtonUnreg->OnClick = [this](TObject* Sender) { ButtonUnregClick(Sender); };

    GroupBox1 = NewComponent<TGroupBox>(L"GroupBox1");
    GroupBox1->SetParent(this);
    GroupBox1->SetAlign(alClient);
    GroupBox1->SetBounds(0, 25, 144, 34);
    GroupBox1->SetTabOrder(2);
    GroupBox1->SetCaption(L"アクセラレータ文字");

    EditChar = NewComponent<TEdit>(L"EditChar");
    EditChar->SetParent(GroupBox1);
    EditChar->SetAlign(alClient);
    // Client alignment decides the height, not the font.
    EditChar->SetAutoSize(false);
    EditChar->SetBounds(2, 15, 140, 17);
    EditChar->SetTabOrder(0);
    EditChar->SetCharCase(ecUpperCase);
    EditChar->SetMaxLength(1);
    EditChar->SetText(L"R");
}

void TSetupForm::FormCreate(classlib::TObject* /*Sender*/) {
    std::wstring menuFont = classlib::Screen().MenuFontName();
    if (!menuFont.empty()) Font().SetName(std::move(menuFont));
}

// A failed write throws past Close, so the window stays open on an error.
void TSetupForm::ButtonRegClick(classlib::TObject* /*Sender*/) {
    RegisterContextMenu(EditChar->Text(), OwnModulePath());
    Close();
}

void TSetupForm::ButtonUnregClick(classlib::TObject* /*Sender*/) {
    UnregisterContextMenu();
    Close();
}

}  // namespace setup_tool

#include "setup_tool/setup_form.h"

#include <windows.h>

#include <string>

#include "classlib/system/module_path.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/message_dialog.h"
#include "classlib/ui/screen.h"
#include "setup_tool/accelerator_text.h"
#include "setup_tool/context_menu.h"
#include "setup_tool/failure_report.h"
#include "setup_tool/install_scope.h"
#include "setup_tool/package_setup.h"
#include "setup_tool/res/text_ids.h"

namespace setup_tool {

namespace {

// Room for a surrogate pair; EditCharChange keeps the field at one character.
constexpr int kOneCharacterUnits = 2;

// One box for all the keys that failed; the window closes after it all the same.
void ReportFailures(KeyWork work, const std::vector<KeyFailure>& failures) {
    if (!failures.empty()) classlib::ShowMessagePos(FailureReport(work, failures), -1, -1);
}

}  // namespace

TSetupForm* SetupForm = nullptr;

TSetupForm::TSetupForm(classlib::TComponent* AOwner)
    : classlib::TForm(AOwner), setupExePath_(classlib::OwnModulePath()) {
    SetupForm = this;
}

TSetupForm::~TSetupForm() {
    if (SetupForm == this) SetupForm = nullptr;
}

void TSetupForm::ReadDescription() {
    using namespace classlib;
    SetName(L"SetupForm");
    SetCaption(L"ZOLT");
    SetClientSize(176, 104);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font().SetName(L"Tahoma");
    Font().SetHeight(-11);
    Font().SetCharset(DEFAULT_CHARSET);
    SetIconResource(1);
    OnCreate = BindEvent(this, &TSetupForm::FormCreate);

    LabelScope = NewComponent<TLabel>(L"LabelScope");
    LabelScope->SetParent(this);
    LabelScope->SetAlign(alTop);
    LabelScope->SetBounds(0, 0, 176, 20);

    ButtonReg = NewComponent<TButton>(L"ButtonReg");
    ButtonReg->SetParent(this);
    ButtonReg->SetAlign(alTop);
    ButtonReg->SetBounds(0, 20, 176, 25);
    ButtonReg->SetTabOrder(0);
    ButtonReg->SetCaption(UiText(IDS_SETUP_REGISTER));
    ButtonReg->OnClick = BindEvent(this, &TSetupForm::ButtonRegClick);

    ButtonUnreg = NewComponent<TButton>(L"ButtonUnreg");
    ButtonUnreg->SetParent(this);
    ButtonUnreg->SetAlign(alBottom);
    ButtonUnreg->SetBounds(0, 79, 176, 25);
    ButtonUnreg->SetTabOrder(1);
    ButtonUnreg->SetCaption(UiText(IDS_SETUP_UNREGISTER));
    ButtonUnreg->OnClick = BindEvent(this, &TSetupForm::ButtonUnregClick);

    GroupBox1 = NewComponent<TGroupBox>(L"GroupBox1");
    GroupBox1->SetParent(this);
    GroupBox1->SetAlign(alClient);
    GroupBox1->SetBounds(0, 45, 176, 34);
    GroupBox1->SetTabOrder(2);
    GroupBox1->SetCaption(UiText(IDS_SETUP_ACCELERATOR));

    EditChar = NewComponent<TEdit>(L"EditChar");
    EditChar->SetParent(GroupBox1);
    EditChar->SetAlign(alClient);
    // Client alignment decides the height, not the font.
    EditChar->SetAutoSize(false);
    EditChar->SetBounds(2, 15, 172, 17);
    EditChar->SetTabOrder(0);
    EditChar->SetCharCase(ecUpperCase);
    EditChar->SetMaxLength(kOneCharacterUnits);
    EditChar->SetText(L"R");
    EditChar->OnChange = BindEvent(this, &TSetupForm::EditCharChange);
}

void TSetupForm::FormCreate(classlib::TObject* /*Sender*/) {
    std::wstring menuFont = classlib::Screen().MenuFontName();
    if (!menuFont.empty()) Font().SetName(std::move(menuFont));
    SetInstallScope(ScopeOfThisProcess());
}

void TSetupForm::SetInstallScope(TInstallScope scope) {
    scope_ = scope;
    LabelScope->SetCaption(
        classlib::UiText(scope == TInstallScope::AllUsers ? IDS_SETUP_FOR_ALL_USERS : IDS_SETUP_FOR_THIS_USER));
}

// The control limits UTF-16 units, not characters: a second character that
// fits the two units is taken out again here. Setting the text comes back
// here once with a text that needs nothing more.
void TSetupForm::EditCharChange(classlib::TObject* /*Sender*/) {
    const std::wstring text = EditChar->Text();
    DWORD caret = 0;
    ::SendMessageW(EditChar->Handle(), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const std::wstring kept = OneCharacter(text, caret);
    if (kept == text) return;
    EditChar->SetText(kept);
    ::SendMessageW(EditChar->Handle(), EM_SETSEL, kept.size(), kept.size());
}

void TSetupForm::ButtonRegClick(classlib::TObject* /*Sender*/) {
    const std::wstring accelerator = EditChar->Text();
    // The field holds half of a pair while the other half is on its way;
    // the menu text takes whole characters only.
    if (!IsWholeAccelerator(accelerator)) {
        classlib::ShowMessagePos(classlib::UiText(IDS_SETUP_HALF_CHARACTER), -1, -1);
        EditChar->SetFocus();
        return;
    }
    // Verbs naming a ZOLT.exe that is not there would fail at every use; the
    // window stays for Unregister.
    if (!IsZoltBeside(setupExePath_)) {
        classlib::ShowMessagePos(classlib::UiText(IDS_SETUP_ZOLT_MISSING), -1, -1);
        return;
    }
    ReportFailures(KeyWork::kWrite, RegisterFor(scope_, accelerator, setupExePath_));
    RegisterPackage(Handle(), scope_ == TInstallScope::AllUsers);
    Close();
}

void TSetupForm::ButtonUnregClick(classlib::TObject* /*Sender*/) {
    ReportFailures(KeyWork::kRemove, UnregisterFor(scope_));
    UnregisterPackage(Handle(), scope_ == TInstallScope::AllUsers);
    Close();
}

}  // namespace setup_tool

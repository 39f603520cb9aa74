#pragma once
// The setup window: register or remove the Explorer verb, with the
// accelerator letter the user picks.
#include <string>

#include "classlib/ui/button.h"
#include "classlib/ui/edit.h"
#include "classlib/ui/form.h"
#include "classlib/ui/label.h"
#include "classlib/ui/panel.h"
#include "setup_tool/install_scope.h"

namespace setup_tool {

class TSetupForm : public classlib::TForm {
public:
    explicit TSetupForm(classlib::TComponent* AOwner);
    ~TSetupForm() override;

    // Made by ReadDescription and owned by the form.
    classlib::TLabel* LabelScope = nullptr;
    classlib::TButton* ButtonReg = nullptr;
    classlib::TButton* ButtonUnreg = nullptr;
    classlib::TGroupBox* GroupBox1 = nullptr;
    classlib::TEdit* EditChar = nullptr;

    void FormCreate(classlib::TObject* Sender);
    void EditCharChange(classlib::TObject* Sender);
    void ButtonRegClick(classlib::TObject* Sender);
    void ButtonUnregClick(classlib::TObject* Sender);

    // Whom the buttons work for, said on the form's first line. The form
    // starts with the scope of its process.
    TInstallScope InstallScope() const { return scope_; }
    void SetInstallScope(TInstallScope scope);

    // The setup program beside which Register looks for ZOLT.exe: this
    // program's own file, or a stand-in that a test gives.
    void SetSetupExePath(std::wstring path) { setupExePath_ = std::move(path); }

protected:
    void ReadDescription() override;

private:
    TInstallScope scope_ = TInstallScope::ThisUser;
    std::wstring setupExePath_;
};

// The program's one setup window while it exists; null otherwise.
extern TSetupForm* SetupForm;

}  // namespace setup_tool

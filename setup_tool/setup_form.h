#pragma once
// The setup window: register or remove the Explorer verb, with the
// accelerator letter the user picks.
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

protected:
    void ReadDescription() override;

private:
    TInstallScope scope_ = TInstallScope::ThisUser;
};

// The program's one setup window while it exists; null otherwise.
extern TSetupForm* SetupForm;

}  // namespace setup_tool

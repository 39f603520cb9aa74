#pragma once
// The one window of ZOLT: the target folder, the name field or the list of
// names, and the buttons. The caption of BtnMany is the entry mode.
#include <windows.h>

#include "classlib/text/string_list.h"
#include "classlib/ui/button.h"
#include "classlib/ui/edit.h"
#include "classlib/ui/form.h"
#include "classlib/ui/menus.h"
#include "classlib/ui/panel.h"
#include "components/dropdst.h"

namespace folder_tool {

using classlib::TObject;

class TMainForm : public classlib::TForm {
public:
    explicit TMainForm(classlib::TComponent* AOwner);

    // Controls, made by the description and owned by the form.
    classlib::TMemo* MemoDir = nullptr;
    classlib::TEdit* EditPath = nullptr;
    classlib::TEdit* EditDir = nullptr;
    classlib::TPanel* PanelBtn = nullptr;
    classlib::TButton* BtnOption = nullptr;
    classlib::TButton* BtnOK = nullptr;
    classlib::TButton* BtnCancel = nullptr;
    classlib::TButton* BtnMany = nullptr;
    classlib::TPopupMenu* PPMenu = nullptr;
    classlib::TMenuItem* PPMostTop = nullptr;
    components::TDropDst* DropDst = nullptr;

    // The Explorer window to refresh after a creation, or null.
    HWND MExp = nullptr;
    // Outer window height in single-name mode, at the current scale.
    int MHeight = 0;

    bool IsSingleNameMode() const;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void EditDirChange(TObject* Sender);
    void MemoDirChange(TObject* Sender);
    void BtnManyClick(TObject* Sender);
    void BtnOKClick(TObject* Sender);
    void BtnCancelClick(TObject* Sender);
    void BtnOptionClick(TObject* Sender);
    void PPMostTopClick(TObject* Sender);
    void DropDstFileDrop(TObject* Sender, const classlib::TStrings& Files, int X, int Y);

protected:
    void ReadDescription() override;
    void WndProc(classlib::TMessage& message) override;

private:
    void ReadWindowSettings();
    void WriteWindowSettings();
    // Puts the controls in one entry mode; typed text does not survive it.
    void ApplyEntryMode(bool singleName);
    // Creates the folders, tells the shell, reports what failed and selects
    // the new folder in Explorer.
    void CreateFolders();
    // Remembers the Explorer window that lay behind the program, if any.
    void FindExplorer();
    void ReevaluateOk();

    bool okRunning_ = false;
};

}  // namespace folder_tool

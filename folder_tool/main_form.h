#pragma once
// The one window of ZOLT: the target folder, the name field or the list of
// names, and the buttons.
#include <windows.h>

#include "classlib/system/folder_change_watch.h"
#include "classlib/text/string_list.h"
#include "classlib/ui/balloon_hint.h"
#include "classlib/ui/button.h"
#include "classlib/ui/edit.h"
#include "classlib/ui/form.h"
#include "classlib/ui/menus.h"
#include "classlib/ui/panel.h"
#include "components/dropdst.h"
#include "folder_tool/name_list_judge.h"
#include "folder_tool/name_verdict.h"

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
    // Says why OK is disabled, at the name field or the list.
    classlib::TBalloonHint BalloonReason;

    // The Explorer window to refresh after a creation, or null.
    HWND MExp = nullptr;
    // Outer window height in single-name mode, at the current scale.
    int MHeight = 0;

    // The entry mode, which ApplyEntryMode alone sets; the captions follow it.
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
    // The session ends: the settings are kept and the program ends.
    void EndSession();
    // Puts the controls in one entry mode; typed text does not survive it.
    void ApplyEntryMode(bool singleName);
    // MHeight from the fields and the buttons as they are now, inside the
    // frame the system gives at the window's DPI.
    void MeasureSingleNameHeight();
    // Creates the folders, tells the shell and reports what failed.
    void CreateFolders();
    // Remembers the Explorer window that lay behind the program, if any.
    void FindExplorer();
    void ReevaluateOk();
    // The verdict on what is typed, from the disk as it is now.
    TNameVerdict JudgeInputAfresh() const;
    void ApplyVerdict(const TNameVerdict& verdict);
    // Shows the reason why OK is disabled at the entry control, if any.
    void ShowReason();
    void HideReason();

    bool singleNameMode_ = true;
    bool okRunning_ = false;
    bool settingsWritten_ = false;
    // The list's verdict kept from change to change, and the watch that says
    // when the answers from the disk kept in it no longer hold.
    TNameListJudge listJudge_;
    classlib::TFolderChangeWatch targetWatch_;
    std::wstring reason_;  // why OK is disabled; empty when there is nothing to say
};

}  // namespace folder_tool

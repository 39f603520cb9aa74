#pragma once
// The one window of ZOLT: the target folder, the name field or the list of
// names, and the buttons.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classlib/system/folder_change_watch.h"
#include "classlib/text/string_list.h"
#include "classlib/ui/balloon_hint.h"
#include "classlib/ui/button.h"
#include "classlib/ui/edit.h"
#include "classlib/ui/form.h"
#include "classlib/ui/menus.h"
#include "classlib/ui/panel.h"
#include "components/dropdst.h"
#include "folder_tool/actions/saved_lists.h"
#include "folder_tool/actions/selected_items_move.h"
#include "folder_tool/actions/target_folders.h"
#include "folder_tool/rules/name_list_judge.h"
#include "folder_tool/rules/name_verdict.h"
#include "folder_tool/rules/pattern_verdict.h"
#include "folder_tool/rules/program_start.h"

namespace folder_tool {

using classlib::TObject;

// What the window takes: one name, a list of names, or the name of a new
// folder that the items selected in Explorer move into.
enum TEntryMode { emSingleName, emMultiple, emSelectedItems };

class TMainForm : public classlib::TForm {
public:
    // Opens on the start's items when it has any, else on its folder.
    // Without `settingsKept` (there is no settings folder) it reads and
    // writes no settings, and says so once it shows.
    TMainForm(classlib::TComponent* AOwner, TProgramStart start, bool settingsKept = true);

    // Controls, made by ReadDescription and owned by the form.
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
    // Name patterns on or off; then, in multiple mode only, a line, the
    // item that saves the list and one item per saved list.
    classlib::TMenuItem* PPPatterns = nullptr;
    classlib::TMenuItem* PPListLine = nullptr;
    classlib::TMenuItem* PPSaveList = nullptr;
    components::TDropDst* DropDst = nullptr;
    // Says what OK moves in the mode for selected items, and what OK makes
    // while name patterns are on in the other modes; hidden otherwise.
    classlib::TEdit* EditItems = nullptr;
    // Says why OK is disabled, at the name field or the list.
    classlib::TBalloonHint BalloonReason;

    // The Explorer window to refresh after a creation, or null.
    HWND MExp = nullptr;
    // Outer window height in single-name mode, at the current scale.
    int MHeight = 0;
    // The items that OK moves into the new folder, in the mode for selected
    // items; null in the other modes.
    std::unique_ptr<TSelectedItemsMove> MSelection;

    // The entry mode, which ApplyEntryMode and OpenOnSelection alone set; the
    // captions follow it.
    TEntryMode EntryMode() const { return entryMode_; }
    // One name is typed in the name field: single-name mode, or the mode for
    // selected items.
    bool IsSingleNameMode() const;
    bool PatternsOn() const;
    // The saved-list items of the options menu, read again from the disk
    // (a file that cannot be read is named in a message); they show in
    // multiple mode only.
    void UpdateListItems();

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
    void PPPatternsClick(TObject* Sender);
    void PPSaveListClick(TObject* Sender);
    void SavedListClick(TObject* Sender);
    void DropDstFileDrop(TObject* Sender, const classlib::TStrings& Files, int X, int Y);

protected:
    void ReadDescription() override;
    void WndProc(classlib::TMessage& message) override;

private:
    void ReadWindowSettings();
    // A failure is shown unless `showFailure` is false (the session ends).
    void WriteWindowSettings(bool showFailure);
    // Inside a catch block: shows the settings file's fault, unless the same
    // fault has been shown already in this run.
    void ShowSettingsFault();
    // Tells the user once, after the window shows, that no settings are kept.
    void TellSettingsNotKept();
    // The session ends: the settings are kept and the program ends.
    void EndSession();
    // Puts the controls in one entry mode; typed text does not survive it.
    void ApplyEntryMode(bool singleName);
    // MHeight from the fields and the buttons as they are now, inside the
    // frame the system gives at the window's DPI.
    void MeasureSingleNameHeight();
    // The mode for selected items: the path line shows their folder, a line
    // says what moves, and there is no list to switch to.
    void OpenOnSelection(std::vector<std::wstring> items);
    // Creates the folders (or, for selected items, the folder and moves the
    // items), tells the shell and reports what happened. False when nothing
    // was done because the input is refused.
    bool CreateFolders(const TPatternClock& clock);
    bool MoveSelection(const TPatternClock& clock);
    // What one OK did, for its report.
    struct TOkResult {
        bool Changed = false;        // Explorer has something new to show
        std::wstring Folder;         // the folder that received the new one
        std::wstring NewFolderName;  // the new folder to select; empty for none
        std::vector<std::wstring> NotMade;
        std::vector<std::wstring> NotMoved;
    };
    // One box for what failed, the refresh of the Explorer window behind
    // and the new folder selected in Explorer.
    void Report(const TOkResult& result);
    // Remembers the Explorer window that lay behind the program, if any.
    void FindExplorer();
    void ReevaluateOk();
    // The watch's tick: when the folders in the target may have changed on
    // disk, the input is judged again, so that OK follows the disk while
    // nothing is typed.
    void FollowDisk();
    // The verdicts on the name field and on the list; the list's keeps the
    // answers that still hold.
    TNameVerdict JudgeSingleNameInput() const;
    TNameVerdict JudgeListInput();
    // The verdict on what is typed, from the disk as it is now.
    TNameVerdict JudgeInputAfresh(const TPatternClock& clock) const;
    // Name patterns (main_form_patterns.cpp): the verdict on what is typed,
    // with what OK makes, and the preview line that says so.
    TPatternVerdict JudgePatterns(const TPatternClock& clock, const TTargetFolders& folders) const;
    // The folders directly in the target, listed again only when the watch
    // says they may have changed: a keystroke lists nothing.
    const TTargetFolders& KeptTargetFolders();
    void ApplyPatternVerdict(const TPatternVerdict& verdict);
    void ShowPreviewLine();
    // The names OK makes, one a line, for the time OK runs.
    std::wstring NamesToMake(const TPatternClock& clock) const;
    // A paste of several lines into the name field makes them the list.
    void EditDirWndProc(classlib::TMessage& message);
    bool PasteAsList();
    // Replaces the whole list as a paste does, so that its undo brings back
    // what was there.
    void ReplaceList(const std::wstring& lines);
    TSavedLists SavedLists() const;
    bool SaveList(const std::wstring& name);
    void ApplyVerdict(const TNameVerdict& verdict);
    // Shows the reason why OK is disabled at the entry control, if any.
    void ShowReason();
    void HideReason();

    TProgramStart start_;  // its items go to the mode for selected items at creation
    TEntryMode entryMode_ = emSingleName;
    bool okRunning_ = false;
    bool settingsKept_;
    bool settingsWritten_ = false;
    std::wstring shownSettingsFault_;  // the last fault of the settings file shown; empty for none
    // The list's verdict kept from change to change, and the watch that says
    // when the answers from the disk kept in it no longer hold.
    TNameListJudge listJudge_;
    std::optional<size_t> judgedChange_;  // the memo's change whose text listJudge_ holds
    classlib::TFolderChangeWatch targetWatch_;
    std::wstring reason_;                          // why OK is disabled; empty when there is nothing to say
    classlib::TWndMethod editDirProc_;             // the name field's own procedure, under the paste hook
    std::vector<classlib::TMenuItem*> listItems_;  // owned by the form, one per saved list
    std::vector<TSavedList> savedLists_;           // what each of them puts into the list
    std::optional<TTargetFolders> targetFolders_;  // kept from keystroke to keystroke
};

// The local date and time, for the date words of name patterns.
TPatternClock LocalClock();

}  // namespace folder_tool

// OK: the input judged again, the folders made (or the selected items
// moved), and one report of what happened.
#include "classlib/ui/message_dialog.h"
#include "folder_tool/actions/folder_creation.h"
#include "folder_tool/actions/shell_notices.h"
#include "folder_tool/explorer/select_in_explorer.h"
#include "folder_tool/explorer/window_behind.h"
#include "folder_tool/rules/failure_texts.h"
#include "folder_tool/rules/new_folder_notices.h"
#include "folder_tool/window/main_form.h"

namespace folder_tool {

using namespace classlib;

namespace {

// Holds a flag up while an operation runs, however it ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TMainForm::BtnOKClick(TObject*) {
    // Automation can click the button while OK's own box is up, since only
    // the form is disabled then: OK runs once.
    if (okRunning_) return;
    // Whatever pressed OK (another program can click the disabled button or
    // post its notice), the input is judged again against the disk as it is
    // now: a target removed meanwhile is never made again.
    // The keystrokes' watch must not hold a target removed from outside.
    targetWatch_.Stop();
    // The date words stand for the moment OK was pressed, in the judgement
    // and in the names made.
    const TPatternClock clock = LocalClock();
    if (const TNameVerdict verdict = JudgeInputAfresh(clock); !verdict.Acceptable) {
        ApplyVerdict(verdict);
        return;
    }
    {
        const RaisedFlag running(okRunning_);
        if (!CreateFolders(clock)) return;
    }
    Close();
}

bool TMainForm::CreateFolders(const TPatternClock& clock) {
    if (entryMode_ == emSelectedItems) return MoveSelection(clock);
    TOkResult result;
    result.Folder = EditPath->Text();
    const auto onFailure = [&result](const std::wstring& path) { result.NotMade.push_back(path); };
    TNewFolderNotices notices(result.Folder);
    const auto onMade = [&notices](const std::wstring& path) { notices.FolderMade(path); };
    result.Changed = PatternsOn()         ? CreateListedFolders(result.Folder, NamesToMake(clock), onFailure, onMade)
                     : IsSingleNameMode() ? CreateNamedFolder(result.Folder, EditDir->Text(), onFailure, onMade)
                                          : CreateListedFolders(result.Folder, MemoDir->Text(), onFailure, onMade);
    SendShellNotices(notices.TakeNotices());
    result.NewFolderName = notices.FirstNameInTarget();
    Report(result);
    return true;
}

void TMainForm::Report(const TOkResult& result) {
    // Every line has been tried; one box tells of all that failed. Items are
    // tried only once their folder has been made.
    if (!result.NotMade.empty() || !result.NotMoved.empty()) {
        const TMessageTextMeasure measure;
        const auto width = [&measure](std::wstring_view text) { return measure.Width(text); };
        ShowMessagePos(result.NotMade.empty() ? MoveFailedText(result.NotMoved, measure.MaxLineWidth(), width)
                                              : CreationFailedText(result.NotMade, measure.MaxLineWidth(), width),
                       -1, -1);
    }
    if (result.Changed && MExp != nullptr) PostExplorerRefresh(MExp);
    SelectInExplorer(result.Folder, result.NewFolderName, MExp);
}

}  // namespace folder_tool

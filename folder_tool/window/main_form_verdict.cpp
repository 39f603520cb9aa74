// The verdict on what is typed: the state of OK, and the balloon that says
// why OK is disabled.
#include "classlib/system/folder_utils.h"
#include "folder_tool/window/main_form.h"

namespace folder_tool {

using namespace classlib;

void TMainForm::EditDirChange(TObject*) {
    if (PatternsOn()) return ApplyPatternVerdict(JudgePatterns(LocalClock(), KeptTargetFolders()));
    ApplyVerdict(JudgeSingleNameInput());
}

void TMainForm::MemoDirChange(TObject*) {
    if (PatternsOn()) return ApplyPatternVerdict(JudgePatterns(LocalClock(), KeptTargetFolders()));
    ApplyVerdict(JudgeListInput());
}

TNameVerdict TMainForm::JudgeSingleNameInput() const {
    return entryMode_ == emSelectedItems ? MSelection->Judge(EditDir->Text())
                                         : JudgeSingleName(EditPath->Text(), EditDir->Text(), PathKindOf);
}

TNameVerdict TMainForm::JudgeListInput() {
    const std::wstring target = EditPath->Text();
    if (targetWatch_.ChangedSinceLastCall(target)) listJudge_.Forget();
    // A key judges again only the lines it touched, read from the edit it
    // made, when the judge holds the text just before it; otherwise the
    // whole text is read and its changed lines judged again.
    const classlib::TTextEdit* edit = MemoDir->KeyEdit();
    const bool follows = edit != nullptr && judgedChange_ && *judgedChange_ + 1 == MemoDir->ChangeCount();
    judgedChange_ = MemoDir->ChangeCount();
    if (follows)
        if (std::optional<TNameVerdict> verdict = listJudge_.JudgeEdit(target, *edit, PathKindOf)) return *verdict;
    return listJudge_.Judge(target, MemoDir->Text(), PathKindOf);
}

TNameVerdict TMainForm::JudgeInputAfresh(const TPatternClock& clock) const {
    if (PatternsOn()) return JudgePatterns(clock, TTargetFolders(EditPath->Text())).Verdict;
    switch (entryMode_) {
        case emSelectedItems: return MSelection->Judge(EditDir->Text());
        case emMultiple: return JudgeNameList(EditPath->Text(), MemoDir->Text(), PathKindOf);
        default: return JudgeSingleName(EditPath->Text(), EditDir->Text(), PathKindOf);
    }
}

void TMainForm::ApplyVerdict(const TNameVerdict& verdict) {
    BtnOK->SetEnabled(verdict.Acceptable);
    reason_ = verdict.Reason;
    ShowReason();
}

void TMainForm::ShowReason() {
    // The balloon lies above every window: it shows only while the form is
    // active and not minimised, and comes back with it.
    if (reason_.empty() || ::GetActiveWindow() != Handle() || ::IsIconic(Handle())) {
        BalloonReason.Hide();
        return;
    }
    BalloonReason.Show(IsSingleNameMode() ? static_cast<TWinControl&>(*EditDir) : *MemoDir, reason_);
}

void TMainForm::HideReason() {
    reason_.clear();
    BalloonReason.Hide();
}

void TMainForm::FollowDisk() {
    // OK judges afresh by itself, and its box must not change under it.
    if (okRunning_) return;
    if (!targetWatch_.ChangedSinceLastCall(MSelection ? MSelection->Items().Parent : EditPath->Text())) return;
    listJudge_.Forget();
    const TNameVerdict verdict = IsSingleNameMode() ? JudgeSingleNameInput() : JudgeListInput();
    // An unchanged verdict leaves the balloon where it is, not shown again.
    if (verdict.Acceptable != BtnOK->Enabled() || verdict.Reason != reason_) ApplyVerdict(verdict);
}

void TMainForm::ReevaluateOk() {
    if (IsSingleNameMode())
        EditDirChange(this);
    else
        MemoDirChange(this);
}

}  // namespace folder_tool

// The main window's mode for items selected in Explorer: it opens on their
// folder, says what moves, and OK moves them into the new folder.
#include "classlib/ui/message_dialog.h"
#include "folder_tool/explorer_link.h"
#include "folder_tool/folder_creation.h"
#include "folder_tool/main_form.h"
#include "folder_tool/shell_folder_windows.h"

namespace folder_tool {

void TMainForm::OpenOnSelection(const std::vector<std::wstring>& items) {
    MSelection = std::make_unique<TSelectionMove>(items);
    entryMode_ = emSelectedItems;
    EditItems->SetText(MoveSummary(MSelection->Items()));
    EditItems->SetVisible(true);
    // One name for one new folder: there is no list to switch to.
    BtnMany->SetVisible(false);
    MeasureSingleNameHeight();
    SetHeight(MHeight);
}

bool TMainForm::MoveSelection(const TPatternClock& clock) {
    const TMoveOutcome outcome =
        MSelection->Run(PatternsOn() ? OnePatternName(EditDir->Text(), clock).Name : EditDir->Text());
    if (!outcome.Verdict.Acceptable) {
        ApplyVerdict(outcome.Verdict);
        return false;
    }
    if (!outcome.NotMade.empty() || !outcome.NotMoved.empty()) {
        const classlib::TMessageTextMeasure measure;
        const auto width = [&measure](std::wstring_view text) { return measure.Width(text); };
        classlib::ShowMessagePos(outcome.NotMade.empty()
                                     ? MoveFailedText(outcome.NotMoved, measure.MaxLineWidth(), width)
                                     : CreationFailedText(outcome.NotMade, measure.MaxLineWidth(), width),
                                 -1, -1);
    }
    if (outcome.Changed && MExp != nullptr) PostExplorerRefresh(MExp);
    SelectInExplorer(MSelection->Items().Parent, outcome.NewFolderName, MExp);
    return true;
}

}  // namespace folder_tool

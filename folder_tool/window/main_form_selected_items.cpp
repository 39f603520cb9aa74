// The main window's mode for items selected in Explorer: it opens on their
// folder, says what moves, and OK moves them into the new folder.
#include "folder_tool/window/main_form.h"

namespace folder_tool {

void TMainForm::OpenOnSelection(std::vector<std::wstring> items) {
    MSelection = std::make_unique<TSelectedItemsMove>(std::move(items));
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
    Report({outcome.Changed, MSelection->Items().Parent, outcome.NewFolderName, outcome.NotMade, outcome.NotMoved});
    return true;
}

}  // namespace folder_tool

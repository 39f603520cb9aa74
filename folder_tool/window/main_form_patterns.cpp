// The main window's name patterns and saved lists: the option, the preview
// line, a paste of several lines, and the lists kept beside the settings.
#include "classlib/system/clipboard_text.h"
#include "classlib/system/error_text.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/message_dialog.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/actions/target_folders.h"
#include "folder_tool/res/text_ids.h"
#include "folder_tool/rules/list_text.h"
#include "folder_tool/window/list_name_dialog.h"
#include "folder_tool/window/main_form.h"

namespace folder_tool {

using namespace classlib;

namespace {

const wchar_t kListsFolder[] = L"Lists";

// Why a saved list may not have this name: it is a file name, so the
// folder-name rules hold and it has no levels.
std::wstring ListNameFault(std::wstring_view name) {
    if (name.find(L'\\') != name.npos) return UiText(IDS_ZOLT_LIST_NAME_SEPARATOR);
    return name.empty() ? std::wstring() : NameFaultText(name);
}

}  // namespace

TPatternClock LocalClock() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

TSavedLists TMainForm::SavedLists() const { return TSavedLists(desktop_util::AppDataDir + kListsFolder); }

void TMainForm::PPPatternsClick(TObject*) {
    ShowPreviewLine();
    ReevaluateOk();
}

void TMainForm::ShowPreviewLine() {
    // In the mode for selected items the line says what moves.
    if (entryMode_ == emSelectedItems) return;
    const TAlignLock layout(*this);
    EditItems->Clear();
    EditItems->SetVisible(PatternsOn());
    MeasureSingleNameHeight();
    SetHeight(IsSingleNameMode() ? MHeight : 2 * MHeight);
}

const TTargetFolders& TMainForm::KeptTargetFolders() {
    const std::wstring target = EditPath->Text();
    if (targetWatch_.ChangedSinceLastCall(target) || !targetFolders_) targetFolders_.emplace(target);
    return *targetFolders_;
}

TPatternVerdict TMainForm::JudgePatterns(const TPatternClock& clock, const TTargetFolders& folders) const {
    if (entryMode_ == emSelectedItems) {
        const TOnePatternName one = OnePatternName(EditDir->Text(), clock);
        TPatternVerdict verdict;
        verdict.Verdict = one.Reason.empty() ? MSelection->Judge(one.Name) : TNameVerdict{false, one.Reason};
        return verdict;
    }
    const std::wstring target = EditPath->Text();
    const PathKindFn pathKind = [&folders](const std::wstring& path) { return folders.KindOf(path); };
    return IsSingleNameMode() ? JudgeSinglePattern(target, EditDir->Text(), clock, pathKind)
                              : JudgePatternList(target, MemoDir->Text(), clock, pathKind);
}

void TMainForm::ApplyPatternVerdict(const TPatternVerdict& verdict) {
    if (entryMode_ != emSelectedItems) EditItems->SetText(PatternPreviewText(verdict));
    ApplyVerdict(verdict.Verdict);
}

std::wstring TMainForm::NamesToMake(const TPatternClock& clock) const {
    return ExpandedNames(IsSingleNameMode() ? EditDir->Text() : MemoDir->Text(), clock);
}

void TMainForm::EditDirWndProc(TMessage& message) {
    if (message.Msg == WM_PASTE && entryMode_ == emSingleName && PasteAsList()) {
        message.Result = 0;
        return;
    }
    editDirProc_(message);
}

bool TMainForm::PasteAsList() {
    const std::wstring text = ClipboardText(Handle());
    if (!HoldsSeveralLines(text)) return false;
    ApplyEntryMode(false);
    ReplaceList(ListLines(text));
    return true;
}

void TMainForm::ReplaceList(const std::wstring& lines) {
    // Replaced as a paste replaces, so that the list's own undo brings back
    // what was there and the change is judged.
    ::SendMessageW(MemoDir->Handle(), EM_SETSEL, 0, -1);
    ::SendMessageW(MemoDir->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(lines.c_str()));
}

void TMainForm::UpdateListItems() {
    const bool multiple = entryMode_ == emMultiple;
    PPListLine->SetVisible(multiple);
    PPSaveList->SetVisible(multiple);
    for (TMenuItem* item : listItems_) delete item;  // the menu forgets each as it goes
    listItems_.clear();
    savedLists_.clear();
    if (!multiple) return;
    TSavedListsRead read = SavedLists().ReadAll();
    if (!read.Unreadable.empty()) {
        std::wstring paths;
        for (const std::wstring& path : read.Unreadable) paths += (paths.empty() ? L"" : L"\r\n") + path;
        ShowMessagePos(UiText(IDS_ZOLT_CANNOT_READ_LISTS, {paths}), -1, -1);
    }
    savedLists_ = std::move(read.Lists);
    for (const TSavedList& list : savedLists_) {
        TMenuItem* item = NewComponent<TMenuItem>(L"");
        item->SetCaption(list.Name);
        item->OnClick = BindEvent(this, &TMainForm::SavedListClick);
        PPMenu->Add(item);
        listItems_.push_back(item);
    }
}

void TMainForm::SavedListClick(TObject* Sender) {
    for (size_t i = 0; i < listItems_.size(); ++i)
        if (listItems_[i] == Sender) return ReplaceList(savedLists_[i].Lines);
}

void TMainForm::PPSaveListClick(TObject*) {
    const std::optional<std::wstring> name = AskListName(Handle(), ListNameFault);
    if (!name) return;
    SaveList(*name);
}

bool TMainForm::SaveList(const std::wstring& name) {
    const TSavedLists lists = SavedLists();
    if (lists.Exists(name) && !AskYesNo(UiText(IDS_ZOLT_REPLACE_LIST, {name}))) return false;
    if (const DWORD error = lists.Write(name, MemoDir->Text()); error != 0) {
        ShowMessagePos(UiText(IDS_ZOLT_CANNOT_SAVE_LIST, {lists.PathOf(name), SystemErrorText(error)}), -1, -1);
        return false;
    }
    return true;
}

}  // namespace folder_tool

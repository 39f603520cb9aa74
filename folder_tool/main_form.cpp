#include "folder_tool/main_form.h"

#include <utility>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "classlib/system/mem_ini_file.h"
#include "classlib/system/param_str.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/application.h"
#include "classlib/ui/message_dialog.h"
#include "classlib/ui/screen.h"
#include "desktop_util/app_data_folder.h"
#include "desktop_util/screen_placement.h"
#include "desktop_util/window_order.h"
#include "folder_tool/explorer_link.h"
#include "folder_tool/folder_creation.h"
#include "folder_tool/name_verdict.h"
#include "folder_tool/new_folder_notice.h"
#include "folder_tool/res/text_ids.h"
#include "folder_tool/shell_folder_windows.h"
#include "folder_tool/start_selection.h"

namespace folder_tool {

using namespace classlib;

namespace {

const wchar_t kSettingsFile[] = L"ZOLT.ini";
const wchar_t kWindowSection[] = L"Window";
// Written only once name patterns have been on, so that a file made while
// they are off holds what it always held.
const wchar_t kPatternsKey[] = L"NamePatterns";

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

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {}

void TMainForm::ReadDescription() {
    SetCaption(L"ZOLT");
    SetBounds(376, 186, 0, 0);
    SetClientSize(632, 84);
    SetBorderStyle(bsSingle);
    SetMinimizeBox(true);
    SetIconResource(1);
    Font().SetName(L"ＭＳ Ｐゴシック");
    Font().SetHeight(-12);
    Font().SetCharset(SHIFTJIS_CHARSET);
    OnCreate = BindEvent(this, &TMainForm::FormCreate);
    OnShow = BindEvent(this, &TMainForm::FormShow);
    OnCloseQuery = BindEvent(this, &TMainForm::FormCloseQuery);

    MemoDir = NewComponent<TMemo>(L"MemoDir");
    MemoDir->SetParent(this);
    MemoDir->SetAlign(alClient);
    MemoDir->SetBounds(0, 40, 632, 14);
    MemoDir->SetTabOrder(3);
    MemoDir->SetParentFont(false);
    MemoDir->Font().SetName(L"MS UI Gothic");
    MemoDir->Font().SetHeight(-13);
    MemoDir->Font().SetCharset(SHIFTJIS_CHARSET);
    MemoDir->SetWordWrap(true);
    MemoDir->SetWantReturns(true);
    MemoDir->OnChange = BindEvent(this, &TMainForm::MemoDirChange);

    EditPath = NewComponent<TEdit>(L"EditPath");
    EditPath->SetParent(this);
    EditPath->SetAlign(alTop);
    EditPath->SetBounds(0, 0, 632, 20);
    EditPath->SetTabOrder(1);
    EditPath->SetReadOnly(true);
    EditPath->SetTabStop(false);

    EditDir = NewComponent<TEdit>(L"EditDir");
    EditDir->SetParent(this);
    EditDir->SetAlign(alTop);
    EditDir->SetBounds(0, 20, 632, 20);
    EditDir->SetTabOrder(0);
    EditDir->SetMaxLength(256);
    EditDir->OnChange = BindEvent(this, &TMainForm::EditDirChange);
    // The form frees the field while it is still whole itself, so the hook
    // holds for the field's whole life.
    editDirProc_ = EditDir->WindowProc();
    EditDir->SetWindowProc(TWndMethod::Bind<&TMainForm::EditDirWndProc>(this));

    PanelBtn = NewComponent<TPanel>(L"PanelBtn");
    PanelBtn->SetParent(this);
    PanelBtn->SetAlign(alBottom);
    PanelBtn->SetBounds(0, 54, 632, 30);
    PanelBtn->SetTabOrder(2);

    BtnOption = NewComponent<TButton>(L"BtnOption");
    BtnOption->SetParent(PanelBtn);
    BtnOption->SetAlign(alLeft);
    BtnOption->SetBounds(1, 1, 110, 28);
    BtnOption->SetTabOrder(3);
    BtnOption->SetCaption(UiText(IDS_ZOLT_OPTIONS));
    BtnOption->OnClick = BindEvent(this, &TMainForm::BtnOptionClick);

    BtnOK = NewComponent<TButton>(L"BtnOK");
    BtnOK->SetParent(PanelBtn);
    BtnOK->SetAlign(alRight);
    BtnOK->SetBounds(406, 1, 115, 28);
    BtnOK->SetTabOrder(0);
    BtnOK->SetCaption(UiText(IDS_ZOLT_OK_SINGLE));
    BtnOK->SetDefault(true);
    BtnOK->SetEnabled(false);
    BtnOK->OnClick = BindEvent(this, &TMainForm::BtnOKClick);

    BtnCancel = NewComponent<TButton>(L"BtnCancel");
    BtnCancel->SetParent(PanelBtn);
    BtnCancel->SetAlign(alRight);
    BtnCancel->SetBounds(521, 1, 110, 28);
    BtnCancel->SetTabOrder(1);
    BtnCancel->SetCaption(UiText(IDS_ZOLT_CANCEL_SINGLE));
    BtnCancel->SetCancel(true);
    BtnCancel->OnClick = BindEvent(this, &TMainForm::BtnCancelClick);

    BtnMany = NewComponent<TButton>(L"BtnMany");
    BtnMany->SetParent(PanelBtn);
    BtnMany->SetAlign(alLeft);
    BtnMany->SetBounds(111, 1, 110, 28);
    BtnMany->SetTabOrder(2);
    BtnMany->SetCaption(UiText(IDS_ZOLT_OFFER_MULTIPLE));
    BtnMany->OnClick = BindEvent(this, &TMainForm::BtnManyClick);

    PPMenu = NewComponent<TPopupMenu>(L"PPMenu");
    PPMostTop = NewComponent<TMenuItem>(L"PPMostTop");
    PPMostTop->SetCaption(UiText(IDS_ZOLT_ALWAYS_ON_TOP));
    PPMostTop->SetAutoCheck(true);
    PPMostTop->OnClick = BindEvent(this, &TMainForm::PPMostTopClick);
    PPMenu->Add(PPMostTop);
    PPPatterns = NewComponent<TMenuItem>(L"PPPatterns");
    PPPatterns->SetCaption(UiText(IDS_ZOLT_USE_PATTERNS));
    PPPatterns->SetAutoCheck(true);
    PPPatterns->OnClick = BindEvent(this, &TMainForm::PPPatternsClick);
    PPMenu->Add(PPPatterns);
    PPListLine = NewComponent<TMenuItem>(L"PPListLine");
    PPListLine->SetCaption(L"-");
    PPListLine->SetVisible(false);
    PPMenu->Add(PPListLine);
    PPSaveList = NewComponent<TMenuItem>(L"PPSaveList");
    PPSaveList->SetCaption(UiText(IDS_ZOLT_SAVE_LIST));
    PPSaveList->SetVisible(false);
    PPSaveList->OnClick = BindEvent(this, &TMainForm::PPSaveListClick);
    PPMenu->Add(PPSaveList);

    // Setting the target hooks the form while it is still being loaded.
    DropDst = NewComponent<components::TDropDst>(L"DropDst");
    DropDst->OnFileDrop = BindEvent(this, &TMainForm::DropDstFileDrop);
    DropDst->SetTarget(components::htForm);

    // Shown only in the mode for selected items; hidden, it has no window.
    EditItems = NewComponent<TEdit>(L"EditItems");
    EditItems->SetParent(this);
    EditItems->SetAlign(alTop);
    EditItems->SetBounds(0, 40, 632, 20);
    EditItems->SetTabOrder(4);
    EditItems->SetReadOnly(true);
    EditItems->SetTabStop(false);
    EditItems->SetVisible(false);
}

bool TMainForm::IsSingleNameMode() const { return entryMode_ != emMultiple; }

// The option is read while the form is being made, before its item exists.
bool TMainForm::PatternsOn() const { return PPPatterns != nullptr && PPPatterns->Checked(); }

void TMainForm::FormCreate(TObject*) {
    {
        // The changes below lay the window out once, before it shows.
        const TAlignLock layout(*this);
        ReadWindowSettings();
        desktop_util::EnsureWindowOnScreen(Handle());

        if (const std::wstring menuFont = Screen().MenuFontName(); !menuFont.empty()) Font().SetName(menuFont);

        EditItems->SetVisible(PatternsOn());
        MeasureSingleNameHeight();
        ApplyEntryMode(true);
        if (const std::vector<std::wstring> items = TakeStartSelection(); !items.empty()) OpenOnSelection(items);
    }
    EditPath->SetText(MSelection ? MSelection->Items().Parent : ParamStr(1));
    // Applying the top-most choice shows the window: done once it is laid out
    // and has its path, so the changes above cost no redrawing of a visible
    // window.
    PPMostTopClick(PPMostTop);
    // Items that cannot move together say so before anything is typed.
    if (MSelection) ReevaluateOk();

    FindExplorer();
}

void TMainForm::FormShow(TObject*) { EditDir->SetFocus(); }

void TMainForm::FormCloseQuery(TObject*, bool& CanClose) {
    // OK closes the window itself once it has reported everything. A close
    // asked for meanwhile would end its box early and write the settings
    // twice, so it waits for that one.
    if (okRunning_) {
        CanClose = false;
        return;
    }
    HideReason();
    WriteWindowSettings();
    CanClose = true;
}

void TMainForm::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_QUERYENDSESSION:
            // Sign-out is never refused, not even while OK runs: a refusal
            // has Windows name the program as the one holding it up.
            message.Result = TRUE;
            return;
        case WM_ENDSESSION:
            if (message.WParam) EndSession();
            message.Result = 0;
            return;
        default: break;
    }
    TForm::WndProc(message);
    switch (message.Msg) {
        case WM_DPICHANGED:
            // The form has scaled its controls; the single-name height follows.
            // Measured afresh, it holds also when the change comes before the
            // creation handler has measured anything.
            MeasureSingleNameHeight();
            SetHeight(IsSingleNameMode() ? MHeight : 2 * MHeight);
            break;
        case WM_ACTIVATE:
            // Deactivation is told while the form is still the active
            // window, so the balloon goes here and not through ShowReason.
            if (LOWORD(message.WParam) == WA_INACTIVE)
                BalloonReason.Hide();
            else
                ShowReason();
            break;
        case WM_SIZE:  // minimised or restored
            ShowReason();
            break;
        case WM_MOVE:
            if (BalloonReason.Showing()) ShowReason();
            break;
        default: break;
    }
}

void TMainForm::EndSession() {
    // The system ends the program soon after this returns. OK, if it runs,
    // has made its folders already and waits in its box, which the end of
    // the message loop takes away; OK then finishes without writing again.
    HideReason();
    WriteWindowSettings();
    Application().Terminate();
}

void TMainForm::ReadWindowSettings() {
    // A settings file that cannot be read leaves the design values; the rest
    // of the start-up must still run, or the window is useless.
    try {
        const TMemIniFile ini(desktop_util::AppDataDir + kSettingsFile);
        // One move to the stored place.
        const int top = ini.ReadInteger(kWindowSection, L"Top", Top());
        const int left = ini.ReadInteger(kWindowSection, L"Left", Left());
        SetBounds(left, top, Width(), Height());
        PPMostTop->SetChecked(ini.ReadInteger(kWindowSection, L"MostTop", PPMostTop->Checked() ? 1 : 0) != 0);
        PPPatterns->SetChecked(ini.ReadInteger(kWindowSection, kPatternsKey, 0) != 0);
    } catch (...) {
        Application().HandleException(this);
    }
}

void TMainForm::WriteWindowSettings() {
    // Written once: at the end of the session or at the close, whichever
    // comes first. A settings file that cannot be written is reported once;
    // the window must stay closable.
    if (settingsWritten_) return;
    settingsWritten_ = true;
    try {
        TMemIniFile ini(desktop_util::AppDataDir + kSettingsFile);
        ini.WriteInteger(kWindowSection, L"Top", Top());
        ini.WriteInteger(kWindowSection, L"Left", Left());
        ini.WriteInteger(kWindowSection, L"MostTop", PPMostTop->Checked() ? 1 : 0);
        if (PatternsOn() || ini.ReadInteger(kWindowSection, kPatternsKey, -1) != -1)
            ini.WriteInteger(kWindowSection, kPatternsKey, PatternsOn() ? 1 : 0);
        ini.UpdateFile();
    } catch (...) {
        Application().HandleException(this);
    }
}

void TMainForm::EditDirChange(TObject*) {
    if (PatternsOn()) return ApplyPatternVerdict(JudgePatterns(LocalClock()));
    ApplyVerdict(entryMode_ == emSelectedItems ? MSelection->Judge(EditDir->Text())
                                               : JudgeSingleName(EditPath->Text(), EditDir->Text(), DirectoryExists));
}

void TMainForm::MemoDirChange(TObject*) {
    if (PatternsOn()) return ApplyPatternVerdict(JudgePatterns(LocalClock()));
    // A keystroke judges again only the lines it changed.
    const std::wstring target = EditPath->Text();
    if (targetWatch_.ChangedSinceLastCall(target)) listJudge_.Forget();
    ApplyVerdict(listJudge_.Judge(target, MemoDir->Text(), DirectoryExists));
}

TNameVerdict TMainForm::JudgeInputAfresh(const TPatternClock& clock) const {
    if (PatternsOn()) return JudgePatterns(clock).Verdict;
    switch (entryMode_) {
        case emSelectedItems: return MSelection->Judge(EditDir->Text());
        case emMultiple: return JudgeNameList(EditPath->Text(), MemoDir->Text(), DirectoryExists);
        default: return JudgeSingleName(EditPath->Text(), EditDir->Text(), DirectoryExists);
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

void TMainForm::BtnManyClick(TObject*) { ApplyEntryMode(!IsSingleNameMode()); }

void TMainForm::MeasureSingleNameHeight() {
    const int itemsLine = EditItems->Visible() ? EditItems->Height() : 0;
    MHeight = HeightForClientHeight(EditPath->Height() + EditDir->Height() + itemsLine + PanelBtn->Height());
}

void TMainForm::ApplyEntryMode(bool singleName) {
    const TAlignLock layout(*this);
    HideReason();
    entryMode_ = singleName ? emSingleName : emMultiple;
    EditItems->Clear();  // the preview of what was typed before
    BtnMany->SetCaption(UiText(singleName ? IDS_ZOLT_OFFER_MULTIPLE : IDS_ZOLT_OFFER_SINGLE));
    EditDir->Clear();  // re-evaluates OK with an empty name: disabled
    {
        // Emptying the list must not re-evaluate OK: an empty list passes.
        const TNotifyEvent onChange = std::exchange(MemoDir->OnChange, nullptr);
        MemoDir->Clear();
        MemoDir->OnChange = onChange;
    }
    MemoDir->SetVisible(!singleName);
    EditDir->SetVisible(singleName);
    SetHeight(singleName ? MHeight : 2 * MHeight);
    TWinControl* entry = singleName ? static_cast<TWinControl*>(EditDir) : MemoDir;
    // Before the window shows, the focus goes where it will show.
    if (Visible())
        entry->SetFocus();
    else
        SetActiveControl(entry);
    BtnOK->SetCaption(UiText(singleName ? IDS_ZOLT_OK_SINGLE : IDS_ZOLT_OK_MULTIPLE));
    BtnOK->SetDefault(singleName);
    BtnCancel->SetCaption(UiText(singleName ? IDS_ZOLT_CANCEL_SINGLE : IDS_ZOLT_CANCEL_MULTIPLE));
    BtnCancel->SetCancel(singleName);
}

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
    const std::wstring target = EditPath->Text();
    std::vector<std::wstring> failed;
    const auto onFailure = [&failed](const std::wstring& path) { failed.push_back(path); };
    TNewFolderNotice notice(target, SendShellNotice);
    const auto onMade = [&notice](const std::wstring& path) { notice.FolderMade(path); };
    const bool created = PatternsOn()         ? CreateListedFolders(target, NamesToMake(clock), onFailure, onMade)
                         : IsSingleNameMode() ? CreateNamedFolder(target, EditDir->Text(), onFailure, onMade)
                                              : CreateListedFolders(target, MemoDir->Text(), onFailure, onMade);
    notice.Finish();
    // Every line has been tried; one box tells of all that failed.
    if (!failed.empty()) {
        const TMessageTextMeasure measure;
        const auto width = [&measure](std::wstring_view text) { return measure.Width(text); };
        ShowMessagePos(CreationFailedText(failed, measure.MaxLineWidth(), width), -1, -1);
    }
    if (created && MExp != nullptr) PostExplorerRefresh(MExp);
    SelectInExplorer(target, notice.FirstNameInTarget(), MExp);
    return true;
}

void TMainForm::BtnCancelClick(TObject*) { Close(); }

void TMainForm::BtnOptionClick(TObject*) {
    POINT cursor{};
    GetCursorPos(&cursor);
    UpdateListItems();
    PPMenu->Popup(cursor.x, cursor.y);
}

void TMainForm::PPMostTopClick(TObject*) { desktop_util::SetTopMost(Handle(), PPMostTop->Checked()); }

void TMainForm::DropDstFileDrop(TObject*, const TStrings& Files, int, int) {
    // The selected items decide the folder; a drop cannot change it.
    if (entryMode_ == emSelectedItems) return;
    EditPath->Clear();
    if (Files.Count() > 0 && DirectoryExists(Files[0])) {
        EditPath->SetText(Files[0]);
        FindExplorer();
    }
    // OK must follow the new (or emptied) target at once: left enabled with
    // an empty path line it would create "\name" at the root of the drive.
    ReevaluateOk();
}

void TMainForm::FindExplorer() {
    MExp = FindExplorerWindow(Application().Handle(), MExp, desktop_util::IsTaskbarAlwaysOnTop);
}

void TMainForm::ReevaluateOk() {
    if (IsSingleNameMode())
        EditDirChange(this);
    else
        MemoDirChange(this);
}

}  // namespace folder_tool

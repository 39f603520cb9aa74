#include "folder_tool/window/main_form.h"

#include <utility>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/application.h"
#include "classlib/ui/screen.h"
#include "desktop_util/screen_placement.h"
#include "desktop_util/window_order.h"
#include "folder_tool/explorer/window_behind.h"
#include "folder_tool/res/text_ids.h"

namespace folder_tool {

using namespace classlib;

namespace {

// Posted once the window shows: the box about settings that are not kept
// comes after the creation, inside the program's own loop.
constexpr UINT kTellSettingsNotKept = WM_APP + 0x100;
// How often the watch on the target is looked at while nothing is typed: one
// call into the system, and a judgement only when it has seen a change.
constexpr UINT_PTR kDiskWatchTimer = 1;
constexpr UINT kDiskWatchMs = 250;

}  // namespace

TMainForm::TMainForm(TComponent* AOwner, TProgramStart start, bool settingsKept)
    : TForm(AOwner), start_(std::move(start)), settingsKept_(settingsKept) {}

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

void TMainForm::FormCreate(TObject*) {
    {
        // The changes below lay the window out once, before it shows.
        const TAlignLock layout(*this);
        ReadWindowSettings();
        desktop_util::EnsureWindowOnScreen(Handle());

        if (const std::wstring menuFont = Screen().MenuFontName(); !menuFont.empty()) Font().SetName(menuFont);

        MeasureSingleNameHeight();
        ApplyEntryMode(true);
        if (!start_.Items.empty()) OpenOnSelection(std::exchange(start_.Items, {}));
    }
    EditPath->SetText(MSelection ? MSelection->Items().Parent : start_.Folder);
    // Applying the top-most choice shows the window: done once it is laid out
    // and has its path, so the changes above cost no redrawing of a visible
    // window.
    PPMostTopClick(PPMostTop);
    // Items that cannot move together say so before anything is typed.
    if (MSelection) ReevaluateOk();
    // The timer dies with the window.
    ::SetTimer(Handle(), kDiskWatchTimer, kDiskWatchMs, nullptr);

    FindExplorer();
    if (!settingsKept_) PostMessageW(Handle(), kTellSettingsNotKept, 0, 0);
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
    WriteWindowSettings(true);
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
        case kTellSettingsNotKept: TellSettingsNotKept(); return;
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
        case WM_TIMER:
            if (message.WParam == kDiskWatchTimer) FollowDisk();
            break;
        default: break;
    }
}

void TMainForm::EndSession() {
    // The system ends the program soon after this returns. OK, if it runs,
    // has made its folders already and waits in its box, which the end of
    // the message loop takes away; OK then finishes without writing again.
    // A box of its own would hold up the sign-out: a failed write is not
    // shown.
    HideReason();
    WriteWindowSettings(false);
    Application().Terminate();
}

void TMainForm::MeasureSingleNameHeight() {
    const int itemsLine = EditItems->Visible() ? EditItems->Height() : 0;
    MHeight = HeightForClientHeight(EditPath->Height() + EditDir->Height() + itemsLine + PanelBtn->Height());
}

void TMainForm::ApplyEntryMode(bool singleName) {
    const TAlignLock layout(*this);
    HideReason();
    entryMode_ = singleName ? emSingleName : emMultiple;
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

void TMainForm::BtnManyClick(TObject*) { ApplyEntryMode(!IsSingleNameMode()); }

void TMainForm::BtnCancelClick(TObject*) { Close(); }

void TMainForm::BtnOptionClick(TObject*) {
    POINT cursor{};
    GetCursorPos(&cursor);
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

}  // namespace folder_tool

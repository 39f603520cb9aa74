// The main window's layout: its controls as designed at every density, its
// fonts, and its height through mode switches and monitor changes.
#include <algorithm>

#include "classlib/ui/screen.h"
#include "tests/window/main_window.h"

namespace {

using namespace main_window_test;

INSTANTIATE_TEST_SUITE_P(Densities, MainWindowAtPPI, testing::ValuesIn(test_support::kLayoutTestPPIs));

TEST_P(MainWindowAtPPI, ControlsAsDesigned) {
    ASSERT_EQ(form_->CurrentPPI(), GetParam());
    TMainForm& form = *form_;
    EXPECT_EQ(form.Caption(), L"ZOLT");
    EXPECT_EQ(form.MExp, nullptr);

    struct Expected {
        TWinControl* control;
        TWinControl* parent;
        classlib::TAlign align;
        int tabOrder;
        const wchar_t* caption;  // null: not a button
    };
    const Expected table[] = {
        {form.MemoDir, &form, classlib::alClient, 3, nullptr},
        {form.EditPath, &form, classlib::alTop, 1, nullptr},
        {form.EditDir, &form, classlib::alTop, 0, nullptr},
        {form.PanelBtn, &form, classlib::alBottom, 2, nullptr},
        {form.BtnOption, form.PanelBtn, classlib::alLeft, 3, L"設定"},
        {form.BtnOK, form.PanelBtn, classlib::alRight, 0, L"OK[ENTER]"},
        {form.BtnCancel, form.PanelBtn, classlib::alRight, 1, L"キャンセル[ESC]"},
        {form.BtnMany, form.PanelBtn, classlib::alLeft, 2, kOfferMultiple},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(testing::Message() << "control " << row.control->Name().c_str());
        EXPECT_EQ(row.control->Parent(), row.parent);
        EXPECT_EQ(::GetParent(row.control->Handle()), row.parent->Handle());
        EXPECT_EQ(row.control->Align(), row.align);
        EXPECT_EQ(row.control->TabOrder(), row.tabOrder);
        if (row.caption) {
            EXPECT_EQ(row.control->Caption(), row.caption);
        }
    }
    // Then the option of name patterns, unchecked; the list's items show in
    // multiple mode only.
    ASSERT_EQ(form.PPMenu->Count(), 4);
    EXPECT_EQ(form.PPMenu->Items(0), form.PPMostTop);
    EXPECT_EQ(form.PPMostTop->Caption(), L"常に手前に表示");
    EXPECT_EQ(form.PPMenu->Items(1), form.PPPatterns);
    EXPECT_EQ(form.PPPatterns->Caption(), L"名前のパターンを使う");
    EXPECT_FALSE(form.PPPatterns->Checked());
    EXPECT_EQ(form.PPMenu->Items(3), form.PPSaveList);
    EXPECT_EQ(form.PPSaveList->Caption(), L"このリストを保存...");
    EXPECT_FALSE(form.PPSaveList->Visible());

    // Fixed border with system menu and minimise box only.
    const auto style = static_cast<DWORD>(::GetWindowLongW(form.Handle(), GWL_STYLE));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    EXPECT_TRUE(::GetWindowLongW(form.EditPath->Handle(), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(form.EditPath->TabStop());
    EXPECT_EQ(::SendMessageW(form.EditDir->Handle(), EM_GETLIMITTEXT, 0, 0), 256);
    const auto memoStyle = static_cast<DWORD>(::GetWindowLongW(form.MemoDir->Handle(), GWL_STYLE));
    EXPECT_TRUE(memoStyle & ES_MULTILINE);
    EXPECT_TRUE(memoStyle & ES_WANTRETURN);
    EXPECT_FALSE(memoStyle & (ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL));  // word wrap, no scroll bars
}

TEST_P(MainWindowAtPPI, LayoutFillsTheWindowTopToBottomAndButtonsSitAtBothEnds) {
    TMainForm& form = *form_;
    const int clientWidth = form.ClientSize().cx;
    EXPECT_EQ(clientWidth, Scaled(form, 632));

    EXPECT_EQ(form.EditPath->Top(), 0);
    EXPECT_EQ(form.EditDir->Top(), form.EditPath->Height());
    EXPECT_EQ(form.PanelBtn->Top() + form.PanelBtn->Height(), form.ClientSize().cy);
    EXPECT_EQ(form.PanelBtn->Height(), Scaled(form, 30));
    for (TWinControl* control : std::initializer_list<TWinControl*>{form.EditPath, form.EditDir, form.PanelBtn})
        EXPECT_EQ(control->Width(), clientWidth);

    // Left: BtnOption then BtnMany; right: BtnOK then BtnCancel, inside a
    // one-pixel bevel.
    const int panelWidth = form.PanelBtn->Width();
    EXPECT_EQ(form.BtnOption->Left(), 1);
    EXPECT_EQ(form.BtnMany->Left(), form.BtnOption->Left() + form.BtnOption->Width());
    EXPECT_EQ(form.BtnCancel->Left() + form.BtnCancel->Width(), panelWidth - 1);
    EXPECT_EQ(form.BtnOK->Left() + form.BtnOK->Width(), form.BtnCancel->Left());
    EXPECT_EQ(form.BtnOK->Width(), Scaled(form, 115));
    for (TWinControl* button : {form.BtnOption, form.BtnMany, form.BtnOK, form.BtnCancel}) {
        EXPECT_EQ(button->Top(), 1);
        EXPECT_EQ(button->Height(), form.PanelBtn->Height() - 2);
    }
}

TEST_P(MainWindowAtPPI, FontsAreTheMenuFontForTheWindowAndItsOwnForTheList) {
    TMainForm& form = *form_;
    // What the windows really draw with, read back from them.
    const auto fontOf = [](TWinControl* control) {
        LOGFONTW font{};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control->Handle(), WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font;
    };
    const std::wstring menuFont = classlib::Screen().MenuFontName();
    ASSERT_FALSE(menuFont.empty());
    for (TWinControl* control : std::initializer_list<TWinControl*>{form.EditPath, form.EditDir, form.BtnOK}) {
        const LOGFONTW font = fontOf(control);
        EXPECT_EQ(std::wstring(font.lfFaceName), menuFont);
        EXPECT_EQ(font.lfHeight, Scaled(form, -12));
    }
    const LOGFONTW memoFont = fontOf(form.MemoDir);
    EXPECT_EQ(std::wstring(memoFont.lfFaceName), L"MS UI Gothic");
    EXPECT_EQ(memoFont.lfHeight, Scaled(form, -13));
    EXPECT_EQ(memoFont.lfCharSet, SHIFTJIS_CHARSET);

    // The edit fields are as high as their font plus eight border heights.
    classlib::UniqueHdcScreen screen(::GetDC(nullptr));
    const classlib::UniqueGdiSelection font = classlib::SelectInto(
        screen.get(), reinterpret_cast<HFONT>(::SendMessageW(form.EditDir->Handle(), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen.get(), &metrics);
    const int expected = metrics.tmHeight + 8 * classlib::SystemMetricForPPI(SM_CYBORDER, form.CurrentPPI());
    EXPECT_EQ(form.EditDir->Height(), expected);
    EXPECT_EQ(form.EditPath->Height(), expected);
}

TEST_P(MainWindowAtPPI, HeightDoublesInMultipleModeAndComesBackExactly) {
    TMainForm& form = *form_;
    const int expected = form.MHeight;
    EXPECT_EQ(form.ClientSize().cy, SingleNameClientHeight(form));
    EXPECT_EQ(OuterHeight(form.Handle()), form.MHeight);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        SwitchMode();
        EXPECT_EQ(OuterHeight(form.Handle()), 2 * form.MHeight);
        SwitchMode();
        EXPECT_EQ(OuterHeight(form.Handle()), form.MHeight);
    }
    EXPECT_EQ(form.MHeight, expected);
    // The list takes the room between the path line and the buttons; the
    // hidden name field takes none.
    SwitchMode();
    EXPECT_EQ(form.MemoDir->Top(), form.EditPath->Height());
    EXPECT_EQ(form.MemoDir->Top() + form.MemoDir->Height(), form.PanelBtn->Top());
}

TEST_F(MainWindow, HeightFollowsTheMonitorScaleThroughModeSwitches) {
    TMainForm& form = *form_;
    ASSERT_EQ(form.CurrentPPI(), 96);
    const int designHeight = form.MHeight;
    // Moves the window to a monitor of `ppi` the way the system does: the
    // suggested rectangle keeps the window's proportions.
    const auto moveToMonitor = [&](int ppi) {
        RECT rect{};
        ::GetWindowRect(form.Handle(), &rect);
        const int from = form.CurrentPPI();
        RECT suggested{rect.left, rect.top, rect.left + ::MulDiv(rect.right - rect.left, ppi, from),
                       rect.top + ::MulDiv(rect.bottom - rect.top, ppi, from)};
        ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(ppi, ppi), reinterpret_cast<LPARAM>(&suggested));
    };
    // In single-name mode the buttons sit below the name field, whole.
    const auto buttonsWhole = [&] {
        return form.PanelBtn->Top() >= form.EditDir->Top() + form.EditDir->Height() &&
               form.PanelBtn->Top() + form.PanelBtn->Height() == form.ClientSize().cy;
    };
    const auto layout = [&] {
        return std::vector<int>{form.EditDir->Top(), form.EditDir->Height(), form.PanelBtn->Top(),
                                form.PanelBtn->Height()};
    };
    const std::vector<int> designLayout = layout();

    moveToMonitor(144);
    const int scaledHeight = form.MHeight;
    EXPECT_GT(scaledHeight, designHeight);
    EXPECT_EQ(OuterHeight(form.Handle()), scaledHeight);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        SwitchMode();
        EXPECT_EQ(OuterHeight(form.Handle()), 2 * scaledHeight);
        SwitchMode();
        EXPECT_EQ(OuterHeight(form.Handle()), scaledHeight);
        EXPECT_TRUE(buttonsWhole());
    }

    // Back to 96 DPI while in multiple mode, then to single-name mode.
    SwitchMode();
    moveToMonitor(96);
    EXPECT_EQ(OuterHeight(form.Handle()), 2 * designHeight);
    SwitchMode();
    EXPECT_EQ(form.MHeight, designHeight);
    EXPECT_EQ(OuterHeight(form.Handle()), designHeight);
    EXPECT_EQ(layout(), designLayout);
}

TEST_F(MainWindow, NameWiderThanTheListStaysOneName) {
    TMainForm& form = *form_;
    SwitchMode();
    const std::wstring longName(200, L'w');
    Paste(form.MemoDir, longName + L"\r\nshort");
    // The control shows it on several lines, which must not make it several names.
    ASSERT_GT(::SendMessageW(form.MemoDir->Handle(), EM_GETLINECOUNT, 0, 0), 2);
    ASSERT_TRUE(form.BtnOK->Enabled());

    form.BtnOK->Click();
    auto folders = SubFolders(scratch_.Path());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::wstring>{L"old", L"short", longName}));
}

// The system may tell the window of another DPI before the creation handler
// has measured anything (the stored place lies on another monitor).
class EarlyDpiChangeForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    int heightAtChange = 0;
    int controlsHeightAtChange = 0;

protected:
    void ReadDescription() override {
        TMainForm::ReadDescription();
        OnCreate = [this, create = OnCreate](TObject* sender) {
            RECT rect{};
            ::GetWindowRect(Handle(), &rect);
            RECT suggested{rect.left, rect.top, rect.left + ::MulDiv(rect.right - rect.left, 144, 96),
                           rect.top + ::MulDiv(rect.bottom - rect.top, 144, 96)};
            ::SendMessageW(Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
            heightAtChange = OuterHeight(Handle());
            controlsHeightAtChange = SingleNameClientHeight(*this);
            create(sender);
        };
    }
};

TEST_F(MainWindow, DpiChangeBeforeTheFieldsAreMeasuredKeepsTheWindowWhole) {
    const std::unique_ptr<EarlyDpiChangeForm> form(
        classlib::CreateForm<EarlyDpiChangeForm>(nullptr, folder_tool::ParseProgramStart(classlib::ParamStr(1))));
    // The fields and the buttons, and a frame around them: the same frame as
    // once the creation handler has laid the window out at that DPI.
    ASSERT_EQ(form->CurrentPPI(), 144);
    EXPECT_EQ(OuterHeight(form->Handle()), form->MHeight);
    const int frame = form->MHeight - SingleNameClientHeight(*form);
    EXPECT_GT(frame, 0);
    EXPECT_EQ(form->heightAtChange, form->controlsHeightAtChange + frame);
}

}  // namespace

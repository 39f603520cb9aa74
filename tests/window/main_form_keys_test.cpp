// The main window's entry modes and keyboard: where it starts, what a mode
// switch changes, Enter, Esc, the Alt keys, Tab and the top-most item.
#include "classlib/system/folder_utils.h"
#include "tests/window/main_window.h"

namespace {

using namespace main_window_test;

TEST_F(MainWindow, StartsInSingleNameModeWithTheCaretInTheNameField) {
    TMainForm& form = *form_;
    EXPECT_EQ(form.BtnMany->Caption(), kOfferMultiple);
    EXPECT_TRUE(form.IsSingleNameMode());
    EXPECT_TRUE(::IsWindowVisible(form.EditDir->Handle()));
    EXPECT_FALSE(::IsWindowVisible(form.MemoDir->Handle()));
    EXPECT_FALSE(form.BtnOK->Enabled());
    EXPECT_TRUE(form.BtnOK->Default());
    EXPECT_TRUE(form.BtnCancel->Cancel());
    EXPECT_EQ(Focused(), form.EditDir);
    // The path line starts with this process's first argument.
    EXPECT_EQ(startPath_, classlib::ParamStr(1));
}

TEST_F(MainWindow, ModeSwitchSetsCaptionsRolesControlAndFocus) {
    TMainForm& form = *form_;
    for (int round = 0; round < 2; ++round) {
        SwitchMode();
        EXPECT_EQ(form.BtnMany->Caption(), kOfferSingle);
        EXPECT_FALSE(form.IsSingleNameMode());
        EXPECT_EQ(form.BtnOK->Caption(), L"OK(&L)");
        EXPECT_FALSE(form.BtnOK->Default());
        EXPECT_EQ(form.BtnCancel->Caption(), L"キャンセル(&Q)");
        EXPECT_FALSE(form.BtnCancel->Cancel());
        EXPECT_FALSE(::IsWindowVisible(form.EditDir->Handle()));
        EXPECT_TRUE(::IsWindowVisible(form.MemoDir->Handle()));
        EXPECT_EQ(Focused(), form.MemoDir);

        SwitchMode();
        EXPECT_EQ(form.BtnMany->Caption(), kOfferMultiple);
        EXPECT_TRUE(form.IsSingleNameMode());
        EXPECT_EQ(form.BtnOK->Caption(), L"OK[ENTER]");
        EXPECT_TRUE(form.BtnOK->Default());
        EXPECT_EQ(form.BtnCancel->Caption(), L"キャンセル[ESC]");
        EXPECT_TRUE(form.BtnCancel->Cancel());
        EXPECT_TRUE(::IsWindowVisible(form.EditDir->Handle()));
        EXPECT_FALSE(::IsWindowVisible(form.MemoDir->Handle()));
        EXPECT_EQ(Focused(), form.EditDir);
    }
}

TEST_F(MainWindow, EnterInSingleNameModePressesOkOnlyWhenEnabledAndNoModifierHeld) {
    const std::wstring created = scratch_.Path() + L"\\2024\\report";
    PressKey(VK_RETURN);  // OK disabled: the field gets the key
    EXPECT_TRUE(WindowShown());

    Paste(form_->EditDir, L"2024\\report");
    ASSERT_TRUE(form_->BtnOK->Enabled());
    for (int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        HeldKeys held{modifier};
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WindowShown()) << "modifier " << modifier;
    }
    EXPECT_FALSE(classlib::DirectoryExists(created));

    PressKey(VK_RETURN);
    EXPECT_TRUE(classlib::DirectoryExists(created));
    EXPECT_FALSE(WindowShown());
}

TEST_F(MainWindow, EscInSingleNameModePressesCancel) {
    Paste(form_->EditDir, L"new");
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(classlib::DirectoryExists(scratch_.Path() + L"\\new"));
}

TEST_F(MainWindow, EnterInMultipleModeBreaksTheLineAndEscDoesNothing) {
    SwitchMode();
    Paste(form_->MemoDir, L"a");
    ASSERT_TRUE(form_->BtnOK->Enabled());
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(form_->MemoDir->Text(), L"a\r\n");
    EXPECT_TRUE(SubFolders(scratch_.Path()) == std::vector<std::wstring>{L"old"});
}

TEST_F(MainWindow, AltKeysSwitchModeAndReachOkAndCancelInMultipleMode) {
    TMainForm& form = *form_;
    // The single-name captions carry no accelerator.
    Paste(form.EditDir, L"new");
    PressAlt(L'l');
    PressAlt(L'q');
    EXPECT_TRUE(WindowShown());

    PressAlt(L'm');
    EXPECT_EQ(form.BtnMany->Caption(), kOfferSingle);
    PressAlt(L'M');
    EXPECT_EQ(form.BtnMany->Caption(), kOfferMultiple);

    PressAlt(L'm');
    Paste(form.MemoDir, L"x\r\ny");
    PressAlt(L'l');
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(classlib::DirectoryExists(scratch_.Path() + L"\\x"));
    EXPECT_TRUE(classlib::DirectoryExists(scratch_.Path() + L"\\y"));
}

TEST_F(MainWindow, AltQInMultipleModeCancels) {
    SwitchMode();
    Paste(form_->MemoDir, L"x");
    PressAlt(L'q');
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(classlib::DirectoryExists(scratch_.Path() + L"\\x"));
}

TEST_F(MainWindow, TabVisitsTheControlsInTabOrder) {
    TMainForm& form = *form_;
    Paste(form.EditDir, L"new");  // OK enabled, so it takes the focus too
    std::vector<TWinControl*> visited;
    for (int i = 0; i < 5; ++i) {
        PressKey(VK_TAB);
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited,
              (std::vector<TWinControl*>{form.BtnOK, form.BtnCancel, form.BtnMany, form.BtnOption, form.EditDir}));

    SwitchMode();  // OK disabled: skipped
    visited.clear();
    for (int i = 0; i < 4; ++i) {
        PressKey(VK_TAB);
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, (std::vector<TWinControl*>{form.BtnCancel, form.BtnMany, form.BtnOption, form.MemoDir}));
}

TEST_F(MainWindow, EnterOnAFocusedButtonPressesThatButton) {
    form_->BtnMany->SetFocus();
    PressKey(VK_RETURN);
    EXPECT_EQ(form_->BtnMany->Caption(), kOfferSingle);
}

TEST_F(MainWindow, AlwaysOnTopItemChecksItselfAndMovesTheWindow) {
    const auto topmost = [&] { return (::GetWindowLongW(form_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    const bool before = form_->PPMostTop->Checked();
    form_->PPMostTop->Click();
    EXPECT_EQ(form_->PPMostTop->Checked(), !before);
    EXPECT_EQ(topmost(), !before);
    form_->PPMostTop->Click();
    EXPECT_EQ(form_->PPMostTop->Checked(), before);
    EXPECT_EQ(topmost(), before);
}

}  // namespace

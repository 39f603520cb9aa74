// The main window of ZOLT as a user meets it: its controls, both entry modes,
// the OK rules against a real folder, the window height and the keyboard.
#include "folder_tool/window/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "classlib/system/dpi.h"
#include "classlib/system/folder_utils.h"
#include "classlib/system/param_str.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/application.h"
#include "classlib/ui/screen.h"
#include "desktop_util/app_data_folder.h"
#include "tests/support/drop_files.h"
#include "tests/support/forced_ppi.h"
#include "tests/support/modal_box.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::TWinControl;
using folder_tool::TMainForm;
using test_support::ScratchFolder;

const wchar_t kOfferMultiple[] = L"複数(&M)";
const wchar_t kOfferSingle[] = L"単一(&M)";

// Replaces the control's text the way a paste does, so that the control
// reports the change (a memo reports none for a plain WM_SETTEXT).
void Paste(TWinControl* control, const std::wstring& text) {
    ::SendMessageW(control->Handle(), EM_SETSEL, 0, -1);
    ::SendMessageW(control->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Holds the given modifier keys down for this thread while it lives.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        ::GetKeyboardState(saved_);
        BYTE state[256];
        ::GetKeyboardState(state);
        for (int key : keys) state[key] |= 0x80;
        ::SetKeyboardState(state);
    }
    ~HeldKeys() { ::SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};

int Scaled(const TMainForm& form, int designPixels) { return classlib::ScalePixels(designPixels, form.CurrentPPI()); }

int OuterHeight(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// Every folder directly inside `path`.
std::vector<std::wstring> SubFolders(const std::wstring& path) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    classlib::UniqueFindHandle find(::FindFirstFileW((path + L"\\*").c_str(), &data));
    if (!find) return names;
    do {
        const std::wstring name = data.cFileName;
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(find.get(), &data));
    return names;
}

// The text of the balloon that says why OK is disabled; empty when none shows.
std::wstring ShownReason(const TMainForm& form) {
    const HWND balloon = form.BalloonReason.Handle();
    if (balloon == nullptr || !::IsWindowVisible(balloon)) return L"";
    return form.BalloonReason.Text();
}

struct ReasonStep {
    const wchar_t* text;    // typed into the control shown
    const wchar_t* reason;  // empty: no balloon
    bool okEnabled;
};

class MainWindow : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The window reads and writes its settings file here; a folder of its
        // own keeps the program's real settings out of these tests.
        ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT window tests", false));
    }

    void SetUp() override {
        form_.reset(classlib::CreateForm<TMainForm>(nullptr, folder_tool::ParseProgramStart(classlib::ParamStr(1))));
        form_->Show();
        startPath_ = form_->EditPath->Text();
        form_->EditPath->SetText(scratch_.Path());
        ASSERT_TRUE(::CreateDirectoryW((scratch_.Path() + L"\\old").c_str(), nullptr));
    }

    // Posts a key to the focused control and lets the application's loop
    // handle it, dialog keys included. A posted message is in the queue
    // already, so one pass handles it and whatever it posts in turn.
    void Press(UINT message, WPARAM key) {
        ::PostMessageW(::GetFocus(), message, key, 0);
        classlib::Application().ProcessMessages();
    }
    void PressKey(WPARAM key) { Press(WM_KEYDOWN, key); }
    void PressAlt(wchar_t character) { Press(WM_SYSCHAR, character); }

    TWinControl* Focused() const { return TWinControl::FromHandle(::GetFocus()); }
    bool WindowShown() const { return ::IsWindowVisible(form_->Handle()) != FALSE; }
    void SwitchMode() { form_->BtnMany->Click(); }

    // Types a step's text into the control shown; OK, the balloon and the
    // focus (which the balloon never takes) must follow.
    void CheckReasonStep(TWinControl* entry, const ReasonStep& step) {
        SCOPED_TRACE(testing::Message() << "text " << step.text);
        Paste(entry, step.text);
        EXPECT_EQ(form_->BtnOK->Enabled(), step.okEnabled);
        EXPECT_EQ(ShownReason(*form_), step.reason);
        EXPECT_EQ(Focused(), entry);
    }

    ScratchFolder scratch_;  // declared first so that it goes last
    std::unique_ptr<TMainForm> form_;
    std::wstring startPath_;
};

// The layout at the design density and at a higher one.
class MainWindowAtPPI : public MainWindow, public testing::WithParamInterface<int> {
protected:
    test_support::ForcedMonitorPPI ppi_{GetParam()};
};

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
    EXPECT_EQ(form.PPMenu->Count(), 1);
    EXPECT_EQ(form.PPMenu->Items(0), form.PPMostTop);
    EXPECT_EQ(form.PPMostTop->Caption(), L"常に手前に表示");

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

TEST_F(MainWindow, OkRuleInSingleNameMode) {
    struct Case {
        const wchar_t* target;  // below the scratch folder; null: the scratch folder itself
        const wchar_t* name;
        bool enabled;
    };
    const Case cases[] = {
        {nullptr, L"new", true},        {nullptr, L"2024\\report", true},
        {nullptr, L"old", false},  // exists
        {nullptr, L"old1", true},  // one more character makes it new
        {nullptr, L"old\\inner", true}, {nullptr, L"", false},
        {nullptr, L"bad*name", false},  {nullptr, L"   ", false},
        {nullptr, L"𠮷野家", true},     // surrogate pair
        {L"\\missing", L"new", false},  // target missing
        {L"\\old", L"new", true},
    };
    for (const Case& c : cases) {
        const std::wstring target = scratch_.Path() + (c.target ? c.target : L"");
        SCOPED_TRACE(testing::Message() << "target suffix " << (c.target ? c.target : L"") << ", name " << c.name);
        form_->EditPath->SetText(target);
        Paste(form_->EditDir, L"x");  // a real change, whatever the previous case left
        Paste(form_->EditDir, c.name);
        EXPECT_EQ(form_->BtnOK->Enabled(), c.enabled);
    }
}

TEST_F(MainWindow, OkRuleInMultipleMode) {
    struct Case {
        const wchar_t* target;
        const wchar_t* text;
        bool enabled;
    };
    const Case cases[] = {
        {nullptr, L"a\r\nb", true},
        {nullptr, L"a\r\nb\r\n", true},       // one break at the end starts no line
        {nullptr, L"a\r\n\r\nb", false},      // empty line between
        {nullptr, L"a\r\nb\r\n\r\n", false},  // empty last line
        {nullptr, L"\r\na", false},
        {nullptr, L"a\r\nold", false},  // exists
        {nullptr, L"a\r\nold\\b", true},
        {nullptr, L"a\r\nb:c", false},
        {nullptr, L"a\r\na", true},  // twice the same new name
        {nullptr, L"", true},        // no lines at all
        {L"\\missing", L"a\r\nb", false},
        {L"\\missing", L"", false},
    };
    SwitchMode();
    for (const Case& c : cases) {
        const std::wstring target = scratch_.Path() + (c.target ? c.target : L"");
        SCOPED_TRACE(testing::Message() << "target suffix " << (c.target ? c.target : L"") << ", list " << c.text);
        form_->EditPath->SetText(target);
        Paste(form_->MemoDir, L"x");
        Paste(form_->MemoDir, c.text);
        EXPECT_EQ(form_->BtnOK->Enabled(), c.enabled);
    }
}

TEST_F(MainWindow, OkDisabledRightAfterEveryModeSwitch) {
    TMainForm& form = *form_;
    for (int round = 0; round < 3; ++round) {
        Paste(form.EditDir, L"new");
        ASSERT_TRUE(form.BtnOK->Enabled());
        SwitchMode();
        EXPECT_FALSE(form.BtnOK->Enabled()) << "to multiple mode, round " << round;
        EXPECT_TRUE(form.MemoDir->Text().empty());

        Paste(form.MemoDir, L"a\r\nb");
        ASSERT_TRUE(form.BtnOK->Enabled());
        SwitchMode();
        EXPECT_FALSE(form.BtnOK->Enabled()) << "to single-name mode, round " << round;
        EXPECT_TRUE(form.EditDir->Text().empty());
    }
}

// In single-name mode the window holds the path line, the name field and
// the buttons, inside the frame the system gives it.
int SingleNameClientHeight(const TMainForm& form) {
    return form.EditPath->Height() + form.EditDir->Height() + form.PanelBtn->Height();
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

TEST_F(MainWindow, LongNamesAndLongListsGetAnAnswer) {
    TMainForm& form = *form_;
    // The field keeps 256 code units of a longer paste.
    Paste(form.EditDir, std::wstring(300, L'n'));
    EXPECT_EQ(form.EditDir->Text(), std::wstring(256, L'n'));
    EXPECT_TRUE(form.BtnOK->Enabled());

    SwitchMode();
    std::wstring list;
    for (int i = 0; i < 10000; ++i) list += L"n" + std::to_wstring(i) + L"\r\n";
    Paste(form.MemoDir, list);
    EXPECT_TRUE(form.BtnOK->Enabled());
    Paste(form.MemoDir, list + L"old");
    EXPECT_FALSE(form.BtnOK->Enabled());
    Paste(form.MemoDir, L"old\r\n" + list);
    EXPECT_FALSE(form.BtnOK->Enabled());
}

// Seen from the test: a folder made, removed or renamed directly in
// `folder`. The window's own watch hears of it at the same time.
class FolderChangeArrival {
public:
    explicit FolderChangeArrival(const std::wstring& folder)
        : notification_(::FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME)) {}
    bool Wait() const { return notification_ && ::WaitForSingleObject(notification_.get(), 5000) == WAIT_OBJECT_0; }

private:
    classlib::UniqueChangeNotification notification_;
};

TEST_F(MainWindow, ListSeesFoldersMadeAndRemovedOnDiskOnceTheChangeArrives) {
    TMainForm& form = *form_;
    const std::wstring target = scratch_.Path() + L"\\target";
    ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((target + L"\\old").c_str(), nullptr));
    form.EditPath->SetText(target);
    SwitchMode();
    Paste(form.MemoDir, L"a\r\nb\r\nold\\c");
    ASSERT_TRUE(form.BtnOK->Enabled());
    // Typing in the first line leaves the answers for the others kept.
    const auto typeInFirstLine = [&] {
        ::SendMessageW(form.MemoDir->Handle(), EM_SETSEL, 1, 1);
        ::SendMessageW(form.MemoDir->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    };
    const struct {
        const char* change;
        std::function<bool()> make;
        const wchar_t* watched;
        const wchar_t* reason;
    } steps[] = {
        {"a folder made", [&] { return ::CreateDirectoryW((target + L"\\b").c_str(), nullptr) != FALSE; }, L"",
         L"2 行目: 同じ名前のフォルダーがあります"},
        {"that folder removed", [&] { return ::RemoveDirectoryW((target + L"\\b").c_str()) != FALSE; }, L"", L""},
        {"a folder made deeper down",
         [&] { return ::CreateDirectoryW((target + L"\\old\\c").c_str(), nullptr) != FALSE; }, L"\\old",
         L"3 行目: 同じ名前のフォルダーがあります"},
        {"that folder removed", [&] { return ::RemoveDirectoryW((target + L"\\old\\c").c_str()) != FALSE; }, L"\\old",
         L""},
        // The target renamed away and another put in its place.
        {"the target replaced",
         [&] {
             return ::MoveFileW(target.c_str(), (target + L" before").c_str()) &&
                    ::CreateDirectoryW(target.c_str(), nullptr) &&
                    ::CreateDirectoryW((target + L"\\b").c_str(), nullptr);
         },
         nullptr, L"2 行目: 同じ名前のフォルダーがあります"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        {
            const FolderChangeArrival arrival(step.watched ? target + step.watched : scratch_.Path());
            ASSERT_TRUE(step.make());
            ASSERT_TRUE(arrival.Wait());
        }
        typeInFirstLine();
        EXPECT_EQ(form.BtnOK->Enabled(), step.reason[0] == L'\0');
        EXPECT_EQ(ShownReason(form), step.reason);
    }

    // OK judges from the disk as it is: a folder made a moment ago counts
    // before its change has arrived.
    {
        const FolderChangeArrival arrival(target);
        ASSERT_TRUE(::RemoveDirectoryW((target + L"\\b").c_str()));
        ASSERT_TRUE(arrival.Wait());
    }
    typeInFirstLine();
    ASSERT_TRUE(form.BtnOK->Enabled());
    ASSERT_TRUE(::CreateDirectoryW((target + L"\\b").c_str(), nullptr));
    form.BtnOK->Click();
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(ShownReason(form), L"2 行目: 同じ名前のフォルダーがあります");
    EXPECT_EQ(SubFolders(target), std::vector<std::wstring>{L"b"});
}

TEST_F(MainWindow, ReasonBalloonInSingleNameMode) {
    TMainForm& form = *form_;
    EXPECT_EQ(form.BalloonReason.Handle(), nullptr);  // made when first needed

    RECT windowBefore{};
    ::GetWindowRect(form.Handle(), &windowBefore);
    const ReasonStep steps[] = {
        {L"a,b", L"次の文字は使えません: ,", false},
        {L"a|b:c", L"次の文字は使えません: |", false},
        {L"a\\\\b", L"\\ を続けて使うことはできません", false},
        {L"\\a", L"名前の先頭に \\ は使えません", false},
        {L"   ", L"空白だけの名前は使えません", false},
        {L"old", L"同じ名前のフォルダーがあります", false},
        {L"old1", L"", true},
        {L"old", L"同じ名前のフォルダーがあります", false},
        {L"", L"", false},  // nothing typed: nothing to say
    };
    for (const ReasonStep& step : steps) {
        CheckReasonStep(form.EditDir, step);
        // Nor does it take room in the window.
        RECT window{};
        ::GetWindowRect(form.Handle(), &window);
        EXPECT_TRUE(::EqualRect(&window, &windowBefore));
        EXPECT_EQ(form.EditDir->Top(), form.EditPath->Height());
    }

    // Typing goes on while it shows.
    Paste(form.EditDir, L"a?");
    ASSERT_NE(ShownReason(form), L"");
    ::PostMessageW(form.EditDir->Handle(), WM_CHAR, L'b', 0);
    classlib::Application().ProcessMessages();
    EXPECT_EQ(form.EditDir->Text(), L"a?b");

    form.EditPath->SetText(scratch_.Path() + L"\\missing");
    Paste(form.EditDir, L"new");
    EXPECT_EQ(ShownReason(form), L"作成先のフォルダーがありません");

    SwitchMode();  // a change of mode takes it away
    EXPECT_EQ(ShownReason(form), L"");
}

TEST_F(MainWindow, ReasonBalloonInMultipleModeNamesTheFirstBadLine) {
    TMainForm& form = *form_;
    SwitchMode();
    const ReasonStep steps[] = {
        {L"a\r\n\r\nb", L"2 行目: 空の行です", false},
        {L"a\r\nb\r\nold\r\nc:d", L"3 行目: 同じ名前のフォルダーがあります", false},
        {L"a\r\nb\r\nc:d", L"3 行目: 次の文字は使えません: :", false},
        {L"a\r\nb", L"", true},
        {L"a\r\n\u3000\u3000", L"2 行目: 空白だけの名前は使えません", false},
        {L"a\r\n   ", L"2 行目: 空白だけの名前は使えません", false},  // not the target, as the system takes it
    };
    for (const ReasonStep& step : steps) CheckReasonStep(form.MemoDir, step);

    SwitchMode();
    EXPECT_EQ(ShownReason(form), L"");
    SwitchMode();
    Paste(form.MemoDir, L"a;b");
    ASSERT_NE(ShownReason(form), L"");
    form.Close();  // closing takes it away with the window
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(ShownReason(form), L"");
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

// Whatever presses OK (a click on the disabled button or a notice posted by
// another program), it judges the input again and acts only on what passes.
TEST_F(MainWindow, OkJudgesAgainHoweverItIsPressed) {
    TMainForm& form = *form_;
    const std::wstring scratch = scratch_.Path();
    struct Case {
        const char* what;
        bool single;
        std::wstring target;
        const wchar_t* text;
        const wchar_t* reason;
        std::vector<std::wstring> neverMade;
    };
    const Case cases[] = {
        {"target missing",
         true,
         scratch + L"\\missing",
         L"new",
         L"作成先のフォルダーがありません",
         {scratch + L"\\missing"}},
        {"an empty line in the list",
         false,
         scratch,
         L"a\r\n\r\nb",
         L"2 行目: 空の行です",
         {scratch + L"\\a", scratch + L"\\b"}},
        {"no target at all", true, L"", L"zolt no target", L"作成先のフォルダーがありません", {L"\\zolt no target"}},
        {"the placeholder left as it was",
         false,
         L"%V",
         L"zolt placeholder",
         L"作成先のフォルダーがありません",
         {L"%V"}},
    };
    const std::function<void()> presses[] = {
        [&] { ::SendMessageW(form.BtnOK->Handle(), BM_CLICK, 0, 0); },
        [&] {
            ::PostMessageW(form.PanelBtn->Handle(), WM_COMMAND,
                           MAKEWPARAM(::GetDlgCtrlID(form.BtnOK->Handle()), BN_CLICKED),
                           reinterpret_cast<LPARAM>(form.BtnOK->Handle()));
            classlib::Application().ProcessMessages();
        },
        [&] { form.BtnOK->Click(); },
    };
    for (const Case& c : cases) {
        for (size_t press = 0; press < std::size(presses); ++press) {
            SCOPED_TRACE(testing::Message() << c.what << ", press " << press);
            if (form.IsSingleNameMode() != c.single) SwitchMode();
            form.EditPath->SetText(c.target);
            Paste(c.single ? form.EditDir : static_cast<TWinControl*>(form.MemoDir), c.text);
            ASSERT_FALSE(form.BtnOK->Enabled());
            presses[press]();
            EXPECT_TRUE(WindowShown());
            EXPECT_FALSE(form.BtnOK->Enabled());
            EXPECT_EQ(ShownReason(form), c.reason);
            for (const std::wstring& path : c.neverMade) EXPECT_FALSE(classlib::DirectoryExists(path)) << path.c_str();
        }
    }
    EXPECT_TRUE(SubFolders(scratch) == std::vector<std::wstring>{L"old"});
}

TEST_F(MainWindow, OkNeverMakesAgainATargetThatHasGone) {
    TMainForm& form = *form_;
    const std::wstring target = scratch_.Path() + L"\\target";
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "single-name mode" : "multiple mode");
        ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr));
        if (form.IsSingleNameMode() != single) SwitchMode();
        form.EditPath->SetText(target);
        Paste(single ? form.EditDir : static_cast<TWinControl*>(form.MemoDir), L"new");
        ASSERT_TRUE(form.BtnOK->Enabled());

        ASSERT_TRUE(::RemoveDirectoryW(target.c_str()));  // from outside, OK still enabled
        form.BtnOK->Click();
        EXPECT_FALSE(classlib::DirectoryExists(target));
        EXPECT_TRUE(WindowShown());
        EXPECT_FALSE(form.BtnOK->Enabled());
        EXPECT_EQ(ShownReason(form), L"作成先のフォルダーがありません");
    }
}

TEST_F(MainWindow, ReasonBalloonShowsOnlyWhileTheWindowIsActiveAndNotMinimised) {
    TMainForm& form = *form_;
    Paste(form.EditDir, L"a?");
    ASSERT_EQ(ShownReason(form), L"次の文字は使えません: ?");

    ::ShowWindow(form.Handle(), SW_MINIMIZE);
    EXPECT_EQ(ShownReason(form), L"");
    ::ShowWindow(form.Handle(), SW_RESTORE);
    ::SetActiveWindow(form.Handle());
    EXPECT_EQ(ShownReason(form), L"次の文字は使えません: ?");

    // Another window goes in front; a drop then changes the reason.
    const classlib::UniqueHwnd other(::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                                       200, 100, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(other);
    ::SetActiveWindow(other.get());
    ASSERT_NE(::GetActiveWindow(), form.Handle());
    EXPECT_EQ(ShownReason(form), L"");
    Paste(form.EditDir, L"new");
    const std::wstring file = scratch_.Path() + L"\\note.txt";
    ASSERT_TRUE(classlib::UniqueFile(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
    test_support::PostDrop(form.Handle(), {file});
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return form.EditPath->Text().empty(); }));
    EXPECT_EQ(ShownReason(form), L"");

    ::SetActiveWindow(form.Handle());
    EXPECT_EQ(ShownReason(form), L"作成先のフォルダーがありません");
}

// Twenty names of 300 characters that cannot be made: the box that names
// them fits the screen, and each path still shows its start and its end.
TEST_F(MainWindow, FailureBoxFitsTheScreenWithLongNames) {
    TMainForm& form = *form_;
    SwitchMode();
    std::wstring list;
    std::vector<std::wstring> ends;
    for (int i = 0; i < 20; ++i) {
        ends.push_back(L"end" + std::to_wstring(i));
        list += L"bad\"" + std::wstring(300, L'n') + ends.back() + L"\r\n";
    }
    Paste(form.MemoDir, list);
    ASSERT_TRUE(form.BtnOK->Enabled());

    const test_support::SeenBox box = test_support::DismissBoxShownDuring([&] { form.BtnOK->Click(); });
    ASSERT_TRUE(box.Shown);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(box.Bounds.left, work.left);
    EXPECT_LE(box.Bounds.right, work.right);
    EXPECT_GE(box.Bounds.top, work.top);
    EXPECT_LE(box.Bounds.bottom, work.bottom);

    std::vector<std::wstring> lines;
    for (size_t start = 0, end; (end = box.Text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        lines.push_back(box.Text.substr(start, end - start));
    ASSERT_EQ(lines.size(), ends.size());
    // The scratch folder's name grows with the process id, so only its
    // folder's start is sure to stay whole ahead of the ellipsis.
    const std::wstring start = scratch_.Path().substr(0, scratch_.Path().find_last_of(L'\\') + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, start.size()), start);
        EXPECT_NE(lines[i].find(L'\u2026'), std::wstring::npos);
        EXPECT_EQ(lines[i].substr(lines[i].size() - ends[i].size()), ends[i]);
    }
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

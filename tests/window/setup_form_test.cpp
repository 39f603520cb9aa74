// The setup window in process, against the test prefix's real HKEY_CLASSES_ROOT.
#include "setup_tool/setup_form.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/system/dpi.h"
#include "classlib/system/module_path.h"
#include "classlib/ui/application.h"
#include "classlib/ui/screen.h"
#include "setup_tool/install_scope.h"
#include "setup_tool/verb_keys.h"
#include "tests/support/forced_ppi.h"
#include "tests/support/modal_box.h"
#include "tests/support/pump_messages.h"
#include "tests/support/registry_value.h"

namespace {

using setup_tool::kDirectoryVerb;
using setup_tool::kDriveVerb;
using setup_tool::TInstallScope;
using setup_tool::TSetupForm;
using test_support::RegistryKeyExists;
using test_support::RegistryString;

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LONG_PTR StyleOf(HWND window) { return ::GetWindowLongPtrW(window, GWL_STYLE); }

// What a test program without the setup program's folder expects as command.
std::wstring OwnCommandLine() {
    const std::wstring path = classlib::OwnModulePath();
    return L"\"" + path.substr(0, path.find_last_of(L'\\') + 1) + L"ZOLT.exe\" \"%1\"";
}

// The tests below read what the buttons did below HKEY_CLASSES_ROOT, so the
// form works for all users whatever the test program's rights.
class SetupFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        EXPECT_TRUE(setup_tool::UnregisterFor(TInstallScope::AllUsers).empty());
        classlib::Application().OnException = [this](classlib::TObject*, const std::wstring& message) {
            errors.push_back(message);
        };
        OpenForm();
    }

    void OpenForm() {
        form.reset(classlib::CreateForm<TSetupForm>(nullptr));
        initialScope = form->InstallScope();
        form->SetInstallScope(TInstallScope::AllUsers);
        form->Show();
        ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return ::GetFocus() == form->ButtonReg->Handle(); }))
            << "the focus is not on ButtonReg after opening";
    }

    void TearDown() override {
        form.reset();
        classlib::Application().OnException = nullptr;
        EXPECT_TRUE(setup_tool::UnregisterFor(TInstallScope::AllUsers).empty());
    }

    // Posts the key to the focused control and lets the application's loop
    // handle it, dialog keys included.
    void PressKey(WPARAM key) {
        const HWND focused = ::GetFocus();
        ::PostMessageW(focused, WM_KEYDOWN, key, 0);
        ::PostMessageW(focused, WM_KEYUP, key, 0);
        classlib::Application().ProcessMessages();
    }

    void TypeCharacter(wchar_t character) {
        ::PostMessageW(form->EditChar->Handle(), WM_CHAR, character, 0);
        classlib::Application().ProcessMessages();
    }

    int Scaled(int designPixels) const { return classlib::ScalePixels(designPixels, form->CurrentPPI()); }

    std::unique_ptr<TSetupForm> form;
    TInstallScope initialScope = TInstallScope::ThisUser;
    std::vector<std::wstring> errors;
};

// The layout at the design density and at a higher one.
class SetupFormAtPPI : public SetupFormTest, public testing::WithParamInterface<int> {
protected:
    test_support::ForcedMonitorPPI ppi_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Densities, SetupFormAtPPI, testing::ValuesIn(test_support::kLayoutTestPPIs));

TEST_P(SetupFormAtPPI, IsBuiltAsDesigned) {
    ASSERT_EQ(form->CurrentPPI(), GetParam());
    EXPECT_EQ(setup_tool::SetupForm, form.get());
    EXPECT_EQ(form->Name(), L"SetupForm");
    EXPECT_EQ(initialScope, setup_tool::ScopeOfThisProcess());
    const HWND window = form->Handle();
    EXPECT_EQ(TextOf(window), L"ZOLT");

    // Fixed dialog frame: system menu and close, nothing to size or minimise.
    const LONG_PTR style = StyleOf(window);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);

    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(client.right, Scaled(176));
    EXPECT_EQ(client.bottom, Scaled(104));

    // Centred in the work area.
    RECT frame{}, work{};
    ::GetWindowRect(window, &frame);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR(frame.left + frame.right, work.left + work.right, 1);
    EXPECT_NEAR(frame.top + frame.bottom, work.top + work.bottom, 1);

    struct Expected {
        const char* name;
        classlib::TWinControl* control;
        HWND parent;
        const wchar_t* text;
        RECT design;
    };
    const Expected controls[] = {
        {"LabelScope", form->LabelScope, window, L"すべてのユーザーに登録します", {0, 0, 176, 20}},
        {"ButtonReg", form->ButtonReg, window, L"レジストリに登録", {0, 20, 176, 45}},
        {"ButtonUnreg", form->ButtonUnreg, window, L"レジストリから削除", {0, 79, 176, 104}},
        {"GroupBox1", form->GroupBox1, window, L"アクセラレータ文字", {0, 45, 176, 79}},
        {"EditChar", form->EditChar, form->GroupBox1->Handle(), L"R", {2, 15, 174, 32}},
    };
    for (const Expected& expected : controls) {
        const HWND control = expected.control->Handle();
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(::GetParent(control), expected.parent);
        EXPECT_EQ(TextOf(control), expected.text);
        // Exactly as designed at the design density; elsewhere the layout
        // rounds each scaled size on its own, which moves an edge by a pixel.
        const int slack = GetParam() == classlib::kDesignPPI ? 0 : 1;
        const RECT rect = RectInParent(control);
        EXPECT_NEAR(rect.left, Scaled(expected.design.left), slack);
        EXPECT_NEAR(rect.top, Scaled(expected.design.top), slack);
        EXPECT_NEAR(rect.right, Scaled(expected.design.right), slack);
        EXPECT_NEAR(rect.bottom, Scaled(expected.design.bottom), slack);

        // Every control shows the form's font with the menu font's face.
        LOGFONTW font{};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        const std::wstring menuFont = classlib::Screen().MenuFontName();
        EXPECT_EQ(font.lfFaceName, menuFont.empty() ? L"Tahoma" : menuFont);
        EXPECT_EQ(font.lfHeight, Scaled(-11));
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    }

    // Neither button answers Enter or Esc on the form's behalf.
    for (const classlib::TButton* button : {form->ButtonReg, form->ButtonUnreg}) {
        EXPECT_FALSE(button->Default());
        EXPECT_FALSE(button->Cancel());
    }
    EXPECT_TRUE(StyleOf(form->EditChar->Handle()) & ES_UPPERCASE);
}

// One line says whom the buttons work for, and it fits the window.
TEST_F(SetupFormTest, ScopeLineSaysWhomTheButtonsWorkFor) {
    const HWND label = form->LabelScope->Handle();
    struct Case {
        TInstallScope scope;
        const wchar_t* text;
    };
    for (const Case& c : {Case{TInstallScope::AllUsers, L"すべてのユーザーに登録します"},
                          Case{TInstallScope::ThisUser, L"このユーザーだけに登録します"}}) {
        form->SetInstallScope(c.scope);
        EXPECT_EQ(form->InstallScope(), c.scope);
        const std::wstring text = TextOf(label);
        EXPECT_EQ(text, c.text);

        const classlib::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
        const auto font =
            classlib::SelectInto(dc.get(), reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
        SIZE extent{};
        ASSERT_TRUE(::GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent));
        RECT client{};
        ::GetClientRect(label, &client);
        EXPECT_LE(extent.cx, client.right) << "the line is cut off";
        EXPECT_LE(extent.cy, client.bottom) << "the line is cut off";
    }
}

TEST_F(SetupFormTest, TabCyclesButtonsThenFieldAndSelectsTheLetter) {
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), form->ButtonUnreg->Handle());
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), form->EditChar->Handle());
    DWORD start = 99, end = 99;
    ::SendMessageW(form->EditChar->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u) << "a typed letter should replace the one there";
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), form->ButtonReg->Handle());
}

TEST_F(SetupFormTest, FieldUpperCasesAndHoldsOneCharacter) {
    const HWND edit = form->EditChar->Handle();
    ::SetFocus(edit);
    TypeCharacter(L'x');
    EXPECT_EQ(TextOf(edit), L"R") << "a second character is refused";

    struct Case {
        wchar_t typed;
        const wchar_t* shown;
    };
    for (const Case& c : {Case{L'r', L"R"}, Case{L'z', L"Z"}, Case{L'7', L"7"}, Case{L' ', L" "}, Case{L'&', L"&"},
                          Case{L'あ', L"あ"}}) {
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        TypeCharacter(c.typed);
        EXPECT_EQ(TextOf(edit), c.shown) << "typed U+" << std::hex << static_cast<int>(c.typed);
    }
}

// A character beyond the BMP arrives as two WM_CHAR messages, one per half
// of its surrogate pair; a paste brings both at once.
TEST_F(SetupFormTest, FieldHoldsOneWholeCharacterBeyondTheBmp) {
    const HWND edit = form->EditChar->Handle();
    const std::wstring grin = L"\U0001F600";
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    TypeCharacter(grin[0]);
    TypeCharacter(grin[1]);
    EXPECT_EQ(TextOf(edit), grin);
    TypeCharacter(L'x');
    EXPECT_EQ(TextOf(edit), grin) << "a second character is refused";

    struct Case {
        const char* what;
        std::wstring pasted, kept;
    };
    const Case cases[] = {
        {"the pair alone", grin, grin},
        {"the pair and more", grin + L"ab", grin},
        {"a letter, then the pair", L"a" + grin, L"A"},
    };
    for (const Case& c : cases) {
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.pasted.c_str()));
        EXPECT_EQ(TextOf(edit), c.kept) << c.what;
    }

    // With the letter there and nothing selected, no part of a pair gets in.
    ::SendMessageW(edit, EM_SETSEL, 1, 1);
    ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(grin.c_str()));
    EXPECT_EQ(TextOf(edit), L"A");
    TypeCharacter(grin[0]);
    TypeCharacter(grin[1]);
    EXPECT_EQ(TextOf(edit), L"A");
}

TEST_F(SetupFormTest, EnterOrSpaceRightAfterOpeningRegistersWithR) {
    for (WPARAM key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
        PressKey(key);
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(form->Visible()) << "the window should close after registering";
        EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kDirectoryVerb.verb), L"ZOLT(&R)");
        EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kDriveVerb.verb), L"ZOLT(&R)");
        EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kDirectoryVerb.command), OwnCommandLine());
        EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kDriveVerb.command), OwnCommandLine());

        // Start over with a fresh window and no verb for the next key.
        EXPECT_TRUE(setup_tool::UnregisterFor(TInstallScope::AllUsers).empty());
        OpenForm();
    }
}

TEST_F(SetupFormTest, RegisterWritesTheFieldAsItStandsEvenEmpty) {
    form->EditChar->Clear();
    form->ButtonReg->Click();
    EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kDirectoryVerb.verb), L"ZOLT(&)");
    EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kDriveVerb.verb), L"ZOLT(&)");
    EXPECT_FALSE(form->Visible());
}

// Half of a pair stands in the field while its other half is on its way;
// registering it then would write half a character into the menu text.
TEST_F(SetupFormTest, RegisterRefusesHalfACharacterAndKeepsTheWindow) {
    const std::wstring half(1, L"\U0001F600"[0]);
    form->EditChar->SetText(half);
    ASSERT_EQ(form->EditChar->Text(), half);
    const test_support::SeenBox box = test_support::DismissBoxShownDuring([&] { form->ButtonReg->Click(); });
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.Text, L"アクセラレータ文字が正しくありません。1 文字を入力し直してください。");
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDirectoryVerb.verb));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDriveVerb.verb));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetupFormTest, EscapeDoesNothing) {
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(::GetFocus(), form->ButtonReg->Handle());
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDirectoryVerb.verb));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDriveVerb.verb));
}

}  // namespace

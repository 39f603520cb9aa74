// What the user reads, in the language the tests run in: Japanese under
// LANG=ja_JP.UTF-8, and English where the ctest entry that runs these tests
// again sets LANG=en_US.UTF-8 and ZOLT_TEST_LANGUAGE=en.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "classlib/system/error_text.h"
#include "classlib/system/ui_text.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/button.h"
#include "setup_tool/failure_report.h"
#include "setup_tool/setup_form.h"

namespace {

using classlib::TUiLanguage;
using setup_tool::TInstallScope;

TUiLanguage ExpectedLanguage() {
    const char* language = std::getenv("ZOLT_TEST_LANGUAGE");
    return language != nullptr && std::string_view(language) == "en" ? TUiLanguage::English : TUiLanguage::Japanese;
}

// One text as each language has it.
struct Said {
    const wchar_t* japanese;
    const wchar_t* english;
    std::wstring Expected() const { return ExpectedLanguage() == TUiLanguage::English ? english : japanese; }
};

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The control shows `said` in the language of the run, in one line that its
// client area holds whole (an ampersand marks the accelerator and takes no room).
void ExpectShown(classlib::TWinControl* control, const Said& said) {
    const HWND window = control->Handle();
    const std::wstring text = TextOf(window);
    EXPECT_EQ(text, said.Expected());
    std::wstring shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'&' && at + 1 < text.size()) ++at;
        shown += text[at];
    }
    const classlib::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    const auto font = classlib::SelectInto(dc.get(), reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ASSERT_TRUE(::GetTextExtentPoint32W(dc.get(), shown.c_str(), static_cast<int>(shown.size()), &extent));
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_LE(extent.cx, client.right) << "cut off: " << testing::PrintToString(shown);
    EXPECT_LE(extent.cy, client.bottom) << "cut off: " << testing::PrintToString(shown);
}

TEST(UiLanguage, FollowsTheUsersLanguage) { EXPECT_EQ(classlib::UserUiLanguage(), ExpectedLanguage()); }

TEST(UiLanguage, SetupWindow) {
    const std::unique_ptr<setup_tool::TSetupForm> form(classlib::CreateForm<setup_tool::TSetupForm>(nullptr));
    form->Show();
    EXPECT_EQ(TextOf(form->Handle()), L"ZOLT");
    ExpectShown(form->ButtonReg, {L"レジストリに登録", L"Register"});
    ExpectShown(form->ButtonUnreg, {L"レジストリから削除", L"Unregister"});
    ExpectShown(form->GroupBox1, {L"アクセラレータ文字", L"Access key"});
    form->SetInstallScope(TInstallScope::AllUsers);
    ExpectShown(form->LabelScope, {L"すべてのユーザーに登録します", L"Registers for all users"});
    form->SetInstallScope(TInstallScope::ThisUser);
    ExpectShown(form->LabelScope, {L"このユーザーだけに登録します", L"Registers for this user only"});
}

TEST(UiLanguage, SetupFailureReport) {
    const std::wstring key = L"HKEY_CLASSES_ROOT\\Drive\\Shell\\ZOLT";
    const Said open{L"（", L" ("}, close{L"）", L")"};
    const std::wstring line = key + open.Expected() + classlib::SystemErrorText(ERROR_ACCESS_DENIED) + close.Expected();
    const Said write{L"レジストリ キーに書き込めません。", L"Cannot write these registry keys:"};
    const Said remove{L"レジストリ キーを削除できません。", L"Cannot remove these registry keys:"};
    const std::vector<setup_tool::KeyFailure> failures = {{key, ERROR_ACCESS_DENIED}};
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kWrite, failures), write.Expected() + L"\r\n" + line);
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kRemove, failures), remove.Expected() + L"\r\n" + line);
}

}  // namespace

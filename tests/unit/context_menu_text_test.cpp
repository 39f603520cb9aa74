#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/error_text.h"
#include "classlib/system/ui_text.h"
#include "folder_tool/res/text_ids.h"
#include "setup_tool/accelerator_text.h"
#include "setup_tool/context_menu.h"
#include "setup_tool/failure_report.h"
#include "setup_tool/install_scope.h"
#include "setup_tool/res/text_ids.h"
#include "setup_tool/verb_keys.h"

namespace {

struct MenuTextCase {
    const wchar_t* accelerator;
    const wchar_t* expected;
};

TEST(MenuTextTest, WrapsTheAcceleratorAsTyped) {
    const MenuTextCase cases[] = {
        {L"R", L"ZOLT(&R)"}, {L"", L"ZOLT(&)"},   {L"7", L"ZOLT(&7)"},
        {L" ", L"ZOLT(& )"}, {L"&", L"ZOLT(&&)"}, {L"あ", L"ZOLT(&あ)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(setup_tool::MenuText(c.accelerator), c.expected) << c.accelerator;
    }
}

struct CommandLineCase {
    const wchar_t* setupExePath;
    const wchar_t* expected;
};

TEST(CommandLineTest, NamesZoltBesideTheSetupProgram) {
    const CommandLineCase cases[] = {
        {L"C:\\Tools\\Setup_ZOLT.exe", L"\"C:\\Tools\\ZOLT.exe\" \"%1\""},
        {L"C:\\Program Files\\My Tools\\Setup_ZOLT.exe", L"\"C:\\Program Files\\My Tools\\ZOLT.exe\" \"%1\""},
        {L"D:\\Setup_ZOLT.exe", L"\"D:\\ZOLT.exe\" \"%1\""},
        {L"D:Setup_ZOLT.exe", L"\"D:ZOLT.exe\" \"%1\""},
        {L"\\\\server\\share\\Setup_ZOLT.exe", L"\"\\\\server\\share\\ZOLT.exe\" \"%1\""},
        {L"C:\\a.b\\Setup.exe", L"\"C:\\a.b\\ZOLT.exe\" \"%1\""},
        {L"Setup_ZOLT.exe", L"\"ZOLT.exe\" \"%1\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(setup_tool::CommandLine(c.setupExePath, L"%1"), c.expected) << c.setupExePath;
    }
    EXPECT_EQ(setup_tool::CommandLine(L"C:\\Program Files\\Setup_ZOLT.exe", L"%V"),
              L"\"C:\\Program Files\\ZOLT.exe\" \"%V\"");
}

TEST(ServerCommandTest, IsTheQuotedZoltBesideTheSetupProgram) {
    EXPECT_EQ(setup_tool::ServerCommand(L"C:\\Program Files\\ZOLT\\Setup_ZOLT.exe"),
              L"\"C:\\Program Files\\ZOLT\\ZOLT.exe\"");
    EXPECT_EQ(setup_tool::ServerCommand(L"D:\\Setup_ZOLT.exe"), L"\"D:\\ZOLT.exe\"");
}

// The number that the registry names is the one that ZOLT's tables hold the
// text under; the setup's own copy, for a path that cannot be named, agrees.
TEST(SelectionMenuTextTest, NamesZoltsOwnTextInTheFormThatTheShellReads) {
    static_assert(setup_tool::kSelectionMenuTextId == IDS_ZOLT_SELECTION_MENU);
    struct Case {
        const wchar_t* zoltExePath;
        const wchar_t* expected;  // null: the setup's own text
    };
    const Case cases[] = {
        {L"C:\\Program Files\\ZOLT\\ZOLT.exe", L"@C:\\Program Files\\ZOLT\\ZOLT.exe,-640"},
        {L"\\\\server\\share\\ZOLT.exe", L"@\\\\server\\share\\ZOLT.exe,-640"},
        {L"D:\\ツール\\100%\\ZOLT.exe", L"@D:\\ツール\\100%\\ZOLT.exe,-640"},
        {L"D:\\a,b\\ZOLT.exe", nullptr},
        {L"D:\\a;b\\ZOLT.exe", nullptr},
    };
    for (const Case& c : cases) {
        const std::wstring expected = c.expected != nullptr ? c.expected : classlib::UiText(IDS_SETUP_SELECTION_MENU);
        EXPECT_EQ(setup_tool::SelectionMenuText(c.zoltExePath), expected) << c.zoltExePath;
    }
    const HMODULE module = ::GetModuleHandleW(nullptr);
    for (const classlib::TUiLanguage language : {classlib::TUiLanguage::Japanese, classlib::TUiLanguage::English}) {
        EXPECT_EQ(classlib::TableText(module, language, IDS_SETUP_SELECTION_MENU),
                  classlib::TableText(module, language, IDS_ZOLT_SELECTION_MENU));
    }
}

// Never HKEY_CLASSES_ROOT: for all users it would write into the keys that an
// earlier registration left in the administrator's own classes.
TEST(ClassesKeyTest, EachScopeWritesBelowItsOwnHive) {
    struct Case {
        setup_tool::TInstallScope scope;
        HKEY hive;
        const wchar_t* name;
    };
    const Case cases[] = {
        {setup_tool::TInstallScope::AllUsers, HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE\\Software\\Classes"},
        {setup_tool::TInstallScope::ThisUser, HKEY_CURRENT_USER, L"HKEY_CURRENT_USER\\Software\\Classes"},
    };
    for (const Case& c : cases) {
        const setup_tool::TClassesKey classes = setup_tool::ClassesKeyOf(c.scope);
        EXPECT_EQ(classes.hive, c.hive) << c.name;
        EXPECT_STREQ(classes.path, L"Software\\Classes");
        EXPECT_STREQ(classes.name, c.name);
    }
}

// The caret stands where the edit left it: after what was typed or pasted.
TEST(OneCharacterTest, KeepsOneWholeCharacterAndWhatWasThereBefore) {
    const std::wstring grin = L"\U0001F600";  // two UTF-16 units
    const std::wstring high(1, grin[0]), low(1, grin[1]);
    struct Case {
        const char* what;
        std::wstring text;
        std::size_t caret;
        std::wstring kept;
    };
    const Case cases[] = {
        {"empty", L"", 0, L""},
        {"one letter", L"R", 1, L"R"},
        {"one letter, caret before it", L"R", 0, L"R"},
        {"a pair", grin, 2, grin},
        {"the first half of a pair being typed", high, 1, high},
        {"a letter typed after the one there", L"RX", 2, L"R"},
        {"a letter typed before the one there", L"XR", 1, L"R"},
        {"two letters pasted over the selection", L"AB", 2, L"A"},
        {"a pair and more pasted", grin + L"X", 3, grin},
        {"a letter and a pair pasted", L"A" + grin, 3, L"A"},
        {"a pair typed after a letter, first half", L"R" + high, 2, L"R"},
        {"a pair typed after a letter, second half", L"R" + low, 2, L"R"},
        {"a pair typed before a letter, first half", high + L"R", 1, L"R"},
        {"a letter typed before a pair", L"X" + grin, 1, grin},
        {"a first half that no second half followed", high + L"X", 2, L"X"},
        {"a second half alone", low, 1, L""},
        {"a second half first", low + L"X", 2, L"X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setup_tool::OneCharacter(c.text, c.caret), c.kept) << c.what;
    }
}

TEST(OneCharacterTest, OnlyAWholeCharacterOrNothingCanBeRegistered) {
    const std::wstring grin = L"\U0001F600";
    const std::wstring high(1, grin[0]), low(1, grin[1]);
    struct Case {
        std::wstring text;
        bool whole;
    };
    const Case cases[] = {
        {L"", true}, {L"R", true}, {L"あ", true}, {grin, true}, {high, false}, {low, false}, {L"RX", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setup_tool::IsWholeAccelerator(c.text), c.whole) << testing::PrintToString(c.text);
    }
}

TEST(FailureReportTest, NamesEveryKeyWithTheSystemsReason) {
    const std::vector<setup_tool::KeyFailure> failures = {
        {L"HKEY_CLASSES_ROOT\\Drive\\Shell\\ZOLT", ERROR_ACCESS_DENIED},
        {L"HKEY_CURRENT_USER\\Software\\Classes\\Drive\\Shell\\ZOLT\\command", ERROR_CHILD_MUST_BE_VOLATILE}};
    const std::wstring reasons = L"\r\nHKEY_CLASSES_ROOT\\Drive\\Shell\\ZOLT（" +
                                 classlib::SystemErrorText(ERROR_ACCESS_DENIED) +
                                 L"）\r\nHKEY_CURRENT_USER\\Software\\Classes\\Drive\\Shell\\ZOLT\\command（" +
                                 classlib::SystemErrorText(ERROR_CHILD_MUST_BE_VOLATILE) + L"）";
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kWrite, failures),
              L"レジストリ キーに書き込めません。" + reasons);
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kRemove, failures),
              L"レジストリ キーを削除できません。" + reasons);
}

}  // namespace

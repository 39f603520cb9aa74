#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/error_text.h"
#include "setup_tool/accelerator_text.h"
#include "setup_tool/context_menu.h"
#include "setup_tool/failure_report.h"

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

#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/error_text.h"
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

TEST(FailureReportTest, NamesEveryKeyUnderClassesRootWithTheSystemsReason) {
    const std::vector<setup_tool::KeyFailure> failures = {
        {L"Drive\\Shell\\ZOLT", ERROR_ACCESS_DENIED}, {L"Drive\\Shell\\ZOLT\\command", ERROR_CHILD_MUST_BE_VOLATILE}};
    const std::wstring reasons = L"\r\nHKEY_CLASSES_ROOT\\Drive\\Shell\\ZOLT（" +
                                 classlib::SystemErrorText(ERROR_ACCESS_DENIED) +
                                 L"）\r\nHKEY_CLASSES_ROOT\\Drive\\Shell\\ZOLT\\command（" +
                                 classlib::SystemErrorText(ERROR_CHILD_MUST_BE_VOLATILE) + L"）";
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kWrite, failures),
              L"レジストリ キーに書き込めません。" + reasons);
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kRemove, failures),
              L"レジストリ キーを削除できません。" + reasons);
}

}  // namespace

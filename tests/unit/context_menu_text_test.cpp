#include <gtest/gtest.h>

#include "setup_tool/context_menu.h"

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
        EXPECT_EQ(setup_tool::CommandLine(c.setupExePath), c.expected) << c.setupExePath;
    }
}

}  // namespace

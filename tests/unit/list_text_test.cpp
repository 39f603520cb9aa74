#include "folder_tool/rules/list_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListText, DropsBlankLinesAndEveryKindOfBreak) {
    const struct {
        const wchar_t* text;
        const wchar_t* lines;
        bool several;
    } cases[] = {
        {L"", L"", false},
        {L"one", L"one", false},
        {L"one\r\n", L"one", false},
        {L"\r\n \r\none\t\r\n\r\n", L"one\t", false},
        {L"a\nb\rc\r\nd", L"a\r\nb\r\nc\r\nd", true},
        {L"a\r\r\nb\r\n", L"a\r\nb", true},  // a line's own trailing CR goes
        {L"\ta\r\n\t\r\n  b ", L"\ta\r\n  b ", true},
        {L"\u3000\r\nx", L"\u3000\r\nx", true},  // the name rules judge this one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folder_tool::ListLines(c.text), c.lines) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(folder_tool::HoldsSeveralLines(c.text), c.several) << testing::PrintToString(std::wstring(c.text));
    }
}

}  // namespace

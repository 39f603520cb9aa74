#include "classlib/system/param_str.h"

#include <gtest/gtest.h>

#include "classlib/text/param_split.h"

namespace {

struct SplitCase {
    const wchar_t* commandLine;
    std::vector<std::wstring> expected;
};

TEST(SplitParams, SplitsLikeTheLauncherExpects) {
    const SplitCase cases[] = {
        {L"", {}},
        {L"   \t ", {}},
        {L"zolt.exe", {L"zolt.exe"}},
        {LR"("C:\Program Files\ZOLT\ZOLT.exe" "D:\")", {LR"(C:\Program Files\ZOLT\ZOLT.exe)", LR"(D:\)"}},
        {LR"(zolt "D:\my work\new")", {L"zolt", LR"(D:\my work\new)"}},
        {LR"(zolt D:\work C:\other)", {L"zolt", LR"(D:\work)", LR"(C:\other)"}},
        // Leading controls and empty quote pairs in front of an argument vanish.
        {L"\x01\x1f zolt \t\x02 \"\" \"\"\"\"  D:\\x", {L"zolt", LR"(D:\x)"}},
        {L"zolt \"\"", {L"zolt"}},
        // Quotes open and close stretches anywhere inside an argument.
        {LR"(zolt D:\"a b"\c"d e")", {L"zolt", LR"(D:\a b\cd e)"}},
        {LR"(zolt a""b)", {L"zolt", L"ab"}},
        // An unclosed quote runs to the end, spaces included.
        {LR"(zolt "D:\a b )", {L"zolt", LR"(D:\a b )"}},
        // No escape character: backslashes stay as typed.
        {LR"(zolt "\\server\share\\")", {L"zolt", LR"(\\server\share\\)"}},
        // Characters above 32 are not separators, whatever they are.
        {L"zolt \u3000a\u00a0b", {L"zolt", L"\u3000a\u00a0b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classlib::SplitParams(c.commandLine), c.expected)
            << testing::PrintToString(std::wstring(c.commandLine));
    }
}

TEST(SplitParams, StopsAtEmbeddedNul) {
    EXPECT_EQ(classlib::SplitParams(std::wstring_view(L"zolt a\0b c", 10)), (std::vector<std::wstring>{L"zolt", L"a"}));
}

TEST(ParamStr, ReadsThisProcessCommandLine) {
    EXPECT_FALSE(classlib::ParamStr(0).empty());
    EXPECT_EQ(classlib::ParamStr(classlib::ParamCount() + 1), L"");
    EXPECT_EQ(classlib::ParamStr(-1), L"");
}

}  // namespace

#include "folder_tool/rules/name_patterns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using folder_tool::kMaxPatternNames;
using folder_tool::TNamePattern;
using folder_tool::TPatternClock;
using folder_tool::TPatternFault;
using folder_tool::TPatternNames;

const TPatternClock kClock = {2027, 1, 2, 3, 4, 5};

// Every name of the pattern in the order of the walk, joined by "|". The walk,
// the count and the names by index must agree.
std::wstring Names(std::wstring_view text, const TPatternClock& clock = kClock) {
    const TNamePattern pattern(text, clock);
    std::wstring joined;
    std::uint64_t index = 0;
    TPatternNames names(pattern);
    for (std::wstring_view name; names.Next(name); ++index) {
        EXPECT_EQ(name, pattern.NameAt(index)) << testing::PrintToString(std::wstring(text));
        if (index > 0) joined += L'|';
        joined += name;
    }
    EXPECT_EQ(index, pattern.Count()) << testing::PrintToString(std::wstring(text));
    return joined;
}

TEST(NamePatterns, ExpandsInTheOrderAReaderExpects) {
    const struct {
        const wchar_t* text;
        const wchar_t* names;
    } cases[] = {
        {L"plain", L"plain"},
        {L"", L""},
        {L"{1..3}", L"1|2|3"},
        {L"{3..1}", L"3|2|1"},
        {L"{5..5}", L"5"},
        {L"{1..0}", L"1|0"},
        {L"{0..10..4}", L"0|4|8"},
        {L"{10..0..-5}", L"10|5|0"},  // the ends give the direction
        {L"{1..3..7}", L"1"},         // a step past the range
        {L"{-1..1}", L"-1|0|1"},
        {L"{08..10}", L"08|09|10"},
        {L"{8..010}", L"008|009|010"},  // padded when either end is
        {L"{-01..1}", L"-01|00|01"},
        {L"{a..e..2}", L"a|c|e"},
        {L"{A..C}", L"A|B|C"},
        {L"{z..w}", L"z|y|x|w"},
        {L"{draft,final,archive}", L"draft|final|archive"},
        {L"x{,1}", L"x|x1"},
        {L"{1..2,x}", L"1..2|x"},  // not a range, so alternatives
        {L"{a,b}{1..2}", L"a1|a2|b1|b2"},
        {L"{2025..2026}\\{01..02}", L"2025\\01|2025\\02|2026\\01|2026\\02"},
        {L"{{x}}", L"{x}"},
        {L"a{{{1..2}}}b", L"a{1}b|a{2}b"},
        {L"}}", L"}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(c.text), c.names) << testing::PrintToString(std::wstring(c.text));
}

TEST(NamePatterns, CountsWithoutExpanding) {
    const struct {
        const wchar_t* text;
        std::uint64_t count;
        const wchar_t* first;
        const wchar_t* last;
    } cases[] = {
        {L"{01..100}", 100, L"001", L"100"},
        {L"{0..100..10}", 11, L"0", L"100"},
        {L"{2025..2026}\\{01..12}", 24, L"2025\\01", L"2026\\12"},
        {L"{1..100}-{1..100}", kMaxPatternNames, L"1-1", L"100-100"},
        {L"{-999999999999999999..999999999999999999..999999999999999999}", 3, L"-999999999999999999",
         L"999999999999999999"},
    };
    for (const auto& c : cases) {
        const TNamePattern pattern(c.text, kClock);
        EXPECT_EQ(pattern.Fault(), TPatternFault::None) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(pattern.Count(), c.count) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(pattern.NameAt(0), c.first);
        EXPECT_EQ(pattern.NameAt(pattern.Count() - 1), c.last);
    }
}

TEST(NamePatterns, DateWordsFromTheClock) {
    EXPECT_EQ(Names(L"{yyyy}|{yy}|{MM}|{dd}|{HH}|{mm}|{ss}"), L"2027|27|01|02|03|04|05");
    EXPECT_EQ(Names(L"{date} report"), L"2027-01-02 report");
    EXPECT_EQ(Names(L"{yyyy}-{yy}", {987, 12, 31, 23, 59, 59}), L"0987-87");
    EXPECT_EQ(Names(L"{date}\\{1..2}", {2026, 11, 30, 0, 0, 0}), L"2026-11-30\\1|2026-11-30\\2");
}

TEST(NamePatterns, RefusesAMistakeWithItsReason) {
    const struct {
        const wchar_t* text;
        TPatternFault fault;
        const wchar_t* reason;
    } cases[] = {
        {L"{1..3", TPatternFault::UnclosedBrace, L"{ を閉じる } がありません (文字の { は {{ と書きます)"},
        {L"a}b", TPatternFault::StrayClosingBrace, L"} に対応する { がありません (文字の } は }} と書きます)"},
        {L"{{}", TPatternFault::StrayClosingBrace, L"} に対応する { がありません (文字の } は }} と書きます)"},
        {L"{a,{b,c}}", TPatternFault::NestedBrace, L"パターンの中に { は書けません"},
        {L"{abc}", TPatternFault::UnknownPattern, L"{abc} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{}", TPatternFault::UnknownPattern, L"{} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{Date}", TPatternFault::UnknownPattern, L"{Date} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{a..Z}", TPatternFault::UnknownPattern, L"{a..Z} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{1..a}", TPatternFault::UnknownPattern, L"{1..a} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{1..2..3..4}", TPatternFault::UnknownPattern,
         L"{1..2..3..4} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{1234567890123456789..1}", TPatternFault::UnknownPattern,
         L"{1234567890123456789..1} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{0..10..0}", TPatternFault::ZeroStep, L"{0..10..0} の増分を 0 にはできません"},
        // The first mistake from the left.
        {L"{x}{0..1..0}}", TPatternFault::UnknownPattern, L"{x} はパターンではありません (文字の { は {{ と書きます)"},
        {L"{1..10001}", TPatternFault::TooMany, L"パターンから一度に作れるフォルダーは 10000 個までです"},
        {L"{1..100}{1..101}", TPatternFault::TooMany, L"パターンから一度に作れるフォルダーは 10000 個までです"},
        {L"{1..999999999999999999}{1..999999999999999999}", TPatternFault::TooMany,
         L"パターンから一度に作れるフォルダーは 10000 個までです"},
    };
    for (const auto& c : cases) {
        const TNamePattern pattern(c.text, kClock);
        EXPECT_EQ(pattern.Fault(), c.fault) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(folder_tool::PatternFaultText(pattern), c.reason) << testing::PrintToString(std::wstring(c.text));
        std::wstring_view name;
        EXPECT_FALSE(TPatternNames(pattern).Next(name)) << "a mistake makes no folder";
    }
    EXPECT_EQ(TNamePattern(L"{1..10001}", kClock).Count(), kMaxPatternNames + 1);
}

TEST(NamePatterns, KnowsWhetherATextHoldsABrace) {
    EXPECT_FALSE(TNamePattern(L"plain\\name", kClock).HasBraces());
    EXPECT_TRUE(TNamePattern(L"a{{b", kClock).HasBraces());
    EXPECT_TRUE(TNamePattern(L"{1..2}", kClock).HasBraces());
    EXPECT_TRUE(TNamePattern(L"a}", kClock).HasBraces());
}

}  // namespace

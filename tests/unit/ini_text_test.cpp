#include "classlib/text/ini_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using classlib::IniDocument;
using classlib::ParseIniInteger;
using namespace std::string_literals;

TEST(ParseIniInteger, AcceptsSignDecimalAndHexPrefixes) {
    struct Case {
        std::wstring text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {L"0", 0},
        {L"186", 186},
        {L"+5", 5},
        {L"-0", 0},
        {L"-376", -376},
        {L"000000000000000000012", 12},
        {L"2147483647", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"$1F", 31},
        {L"x1f", 31},
        {L"X10", 16},
        {L"0x10", 16},
        {L"0X7fffffff", 2147483647},
        {L"-0x10", -16},
        {L"+$ff", 255},
        // Up to eight hexadecimal digits spell the 32 bits of the value.
        {L"$FFFF8300", -32000},
        {L"0xFFFFFFFF", -1},
        {L"$80000000", -2147483647 - 1},
        {L"-$80000000", -2147483647 - 1},
        {L"-$FFFF8300", 32000},
        {L"x00000001", 1},
        // Everything else falls back to the caller's default.
        {L"", std::nullopt},
        {L"2147483648", std::nullopt},
        {L"-2147483649", std::nullopt},
        {L"99999999999999999999999", std::nullopt},
        {L"$100000000", std::nullopt},
        {L"$000000001", std::nullopt},
        {L"$", std::nullopt},
        {L"0x", std::nullopt},
        {L"x", std::nullopt},
        {L"-", std::nullopt},
        {L"+-1", std::nullopt},
        {L"$-5", std::nullopt},
        {L"0x$5", std::nullopt},
        {L"1 2", std::nullopt},
        {L" 12", std::nullopt},
        {L"12abc", std::nullopt},
        {L"1.5", std::nullopt},
        {L"0b101", std::nullopt},
        {L"\uFF11\uFF12", std::nullopt},  // full-width digits
        {L"1\0"s, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIniInteger(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

// Each case is read and written straight back: the output shows what the
// reader kept and how the writer lays it out.
TEST(IniDocument, ReadsAndRewritesText) {
    struct Case {
        const char* name;
        std::wstring input;
        std::wstring output;
    };
    const Case cases[] = {
        {"empty", L"", L""},
        {"only blanks and comments", L"\r\n  \n;[a]\n\t\r", L""},
        {"lines before the first section", L"a=1\r\nnoise\r\n[S]\r\nb=2", L"[S]\r\nb=2\r\n\r\n"},
        {"every line ending", L"[S]\r\na=1\rb=2\nc=3\n\rd=4\r\n", L"[S]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\n\r\n"},
        {"trimming up to U+0020", L" \t[S]\x01\r\n\x1F  key \t=  value with spaces \0\r\n"s,
         L"[S]\r\nkey=value with spaces\r\n\r\n"},
        {"name inside brackets trimmed", L"[  Window  ]\na=1", L"[Window]\r\na=1\r\n\r\n"},
        {"split at the first =", L"[S]\na = b = c\n=x\ny=\n", L"[S]\r\na=b = c\r\n=x\r\ny=\r\n\r\n"},
        {"comment only at line start", L"[S]\na=1;not a comment\n ;comment\n", L"[S]\r\na=1;not a comment\r\n\r\n"},
        {"line without = kept verbatim", L"[S]\nfree text\na=1\n", L"[S]\r\nfree text\r\na=1\r\n\r\n"},
        {"[ alone is an entry", L"[S]\n[\n[x\n", L"[S]\r\n[\r\n[x\r\n\r\n"},
        {"empty section kept", L"[A]\n[B]\nk=v\n", L"[A]\r\n\r\n[B]\r\nk=v\r\n\r\n"},
        {"repeated section merged into the first", L"[Window]\nTop=1\n[Other]\nx=y\n[WINDOW]\nLeft=2\n",
         L"[Window]\r\nTop=1\r\nLeft=2\r\n\r\n[Other]\r\nx=y\r\n\r\n"},
        {"repeated key: first place, last value", L"[S]\nTop=1\nLeft=2\ntop=3\n", L"[S]\r\nTop=3\r\nLeft=2\r\n\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniDocument::Parse(c.input).Serialize(), c.output) << c.name;
    }
}

TEST(IniDocument, FindsWithoutRegardToCase) {
    const IniDocument document = IniDocument::Parse(L"[Window]\nTop=5\nfree\n[Other]\nTop=7\n");
    ASSERT_NE(document.Find(L"window", L"TOP"), nullptr);
    EXPECT_EQ(*document.Find(L"window", L"TOP"), L"5");
    EXPECT_EQ(*document.Find(L"OTHER", L"top"), L"7");
    EXPECT_EQ(document.Find(L"Window", L"Left"), nullptr);
    EXPECT_EQ(document.Find(L"Window", L"free"), nullptr);  // not a key
    EXPECT_EQ(document.Find(L"Missing", L"Top"), nullptr);
}

TEST(IniDocument, SetUpdatesInPlaceAndAppends) {
    IniDocument document = IniDocument::Parse(L"[A]\nx=1\n[window]\nLEFT=2\nz=3\n[B]\ny=4\n");
    document.Set(L"Window", L"Top", L"10");
    document.Set(L"Window", L"Left", L"20");
    document.Set(L"Window", L"MostTop", L"1");
    document.Set(L"New", L"k", L"v");
    document.Set(L"a", L"X", L"9");
    EXPECT_EQ(document.Serialize(),
              L"[A]\r\nx=9\r\n\r\n"
              L"[window]\r\nLEFT=20\r\nz=3\r\nTop=10\r\nMostTop=1\r\n\r\n"
              L"[B]\r\ny=4\r\n\r\n"
              L"[New]\r\nk=v\r\n\r\n");
}

TEST(IniDocument, ParsesLargeInputWithManyKeys) {
    // Many distinct keys in one section: lookups must not grow with the section.
    std::wstring text = L"[S]\n";
    const int count = 100000;
    for (int i = 0; i < count; ++i) text += L"key" + std::to_wstring(i) + L"=" + std::to_wstring(i) + L"\n";
    const IniDocument document = IniDocument::Parse(text);
    ASSERT_EQ(document.Sections().size(), 1u);
    EXPECT_EQ(document.Sections()[0].Entries.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(*document.Find(L"s", L"KEY99999"), L"99999");
}

}  // namespace

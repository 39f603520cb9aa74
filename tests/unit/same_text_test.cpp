// Names compared as the file system compares them: the order and the
// equality that the pure comparison gives must be the system's for every pair.
#include "classlib/system/same_text.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string_view>

namespace {

int SystemOrder(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE);
}

TEST(SameTextIgnoringCase, AgreesWithTheSystemOnEveryPair) {
    // ASCII letters next to the signs between the two cases, prefixes, letters
    // outside ASCII with their own cases, and those whose upper case is ASCII.
    const std::wstring_view names[] = {
        L"",
        L"a",
        L"A",
        L"b",
        L"ab",
        L"aB",
        L"Ab",
        L"a.txt",
        L"A.TXT",
        L"a.txt ",
        L"[",
        L"_",
        L"`",
        L"{",
        L"@",
        L"z",
        L"Z",
        L"ä",
        L"Ä",
        L"aä",
        L"AÄ",
        L"aÄb",
        L"i",
        L"I",
        L"ı",
        L"İ",
        L"s",
        L"ſ",
        L"ß",
        L"ẞ",
        L"\xFF21",
        L"\xFF41",
        L"a\xFF21",
        L"A\xFF41",
        L"選択",
        L"選択した項目 10.txt",
        L"選択した項目 9.TXT",
        L"\xD83D\xDE00",
        L"Ω",
        L"ω",
        L"a\x00e9b",
        L"A\x00c9B",
    };
    const classlib::LessTextIgnoringCase less;
    for (const std::wstring_view a : names) {
        for (const std::wstring_view b : names) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(a)) + " vs " + testing::PrintToString(std::wstring(b)));
            const int order = SystemOrder(a, b);
            EXPECT_EQ(classlib::SameTextIgnoringCase(a, b), order == CSTR_EQUAL);
            EXPECT_EQ(less(a, b), order == CSTR_LESS_THAN);
        }
    }
}

}  // namespace

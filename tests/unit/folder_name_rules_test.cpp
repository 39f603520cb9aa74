#include "folder_tool/rules/folder_name_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using folder_tool::IsValidFolderName;

TEST(IsValidFolderName, EveryForbiddenCharacterAnywhere) {
    for (const wchar_t c : std::wstring_view(L"/:,;*?<>|")) {
        const std::wstring ch(1, c);
        for (const std::wstring& name : {ch, ch + L"ab", L"a" + ch + L"b", L"ab" + ch}) {
            EXPECT_FALSE(IsValidFolderName(name)) << testing::PrintToString(name);
        }
    }
}

TEST(IsValidFolderName, Table) {
    const struct {
        const wchar_t* name;
        bool valid;
    } cases[] = {
        {L"", false},
        {L"report2024", true},
        {L"a\\b\\c", true},
        {L"a\\", true},
        {L"\\a", false},
        {L"\\", false},
        {L"a\\\\b", false},
        {L"a\\\\", false},
        {L"   ", false},
        {L" ", false},
        {L"\u3000\u3000", false},
        {L" \u3000", true},
        {L" a", true},
        {L"a ", true},
        {L"a\"b", true},
        {L"\"", true},
        {L"..\\x", true},
        {L"\U0001F600", true},  // surrogate pair alone
        {L"\xD83D", true},      // lone high surrogate
        {L"\U0001F600:", false},
        {L"\u65b0\u3057\u3044", true},  // ordinary Japanese name
        {L"\uff1a\uff0f", true},        // full-width look-alikes are allowed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidFolderName(c.name), c.valid) << testing::PrintToString(std::wstring(c.name));
    }
}

}  // namespace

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

// The first rule broken is the one told, and the forbidden character named
// is the first one in the name.
TEST(CheckFolderName, TellsTheFirstRuleBroken) {
    using folder_tool::CheckFolderName;
    using folder_tool::TNameFault;
    const std::wstring level255(255, L'n');
    const struct {
        std::wstring name;
        TNameFault fault;
        wchar_t character;
    } cases[] = {
        {L"a\\\\b:c*", TNameFault::ForbiddenCharacter, L':'},
        {L"a|b?", TNameFault::ForbiddenCharacter, L'|'},
        {L"\\\\a", TNameFault::DoubledSeparator, 0},
        {L"\\ ", TNameFault::LeadingSeparator, 0},
        {L"", TNameFault::OnlySpaces, 0},
        {L"\u3000", TNameFault::OnlySpaces, 0},
        {level255 + L"n", TNameFault::LevelTooLong, 0},
        {L"a\\" + level255 + L"n\\b", TNameFault::LevelTooLong, 0},
        {level255 + L". .", TNameFault::None, 0},  // trailing dots and spaces are not stored
        {level255 + L"\\" + level255, TNameFault::None, 0},
        {level255 + L"n:", TNameFault::ForbiddenCharacter, L':'},
    };
    for (const auto& c : cases) {
        const folder_tool::TNameCheck check = CheckFolderName(c.name);
        EXPECT_EQ(check.Fault, c.fault) << testing::PrintToString(c.name.substr(0, 12));
        EXPECT_EQ(check.Character, c.character) << testing::PrintToString(c.name.substr(0, 12));
    }
}

}  // namespace

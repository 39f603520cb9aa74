// The texts of the programs: the language rule, the placeholders, and the
// two string tables that this test program carries like the programs do.
#include "classlib/system/ui_text.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classlib/res/text_ids.h"
#include "components/res/text_ids.h"
#include "folder_tool/res/text_ids.h"
#include "menu_handler/res/text_ids.h"
#include "setup_tool/res/package_text_ids.h"
#include "setup_tool/res/text_ids.h"

namespace {

using classlib::TableText;
using classlib::TUiLanguage;

TEST(LanguageOfUiTest, JapaneseForJapaneseAndWhenNoLanguageIsNamed) {
    struct Case {
        unsigned short languageId;
        TUiLanguage expected;
    };
    const Case cases[] = {
        {0x0411, TUiLanguage::Japanese},  // Japanese (Japan)
        {0x0011, TUiLanguage::Japanese},  // Japanese, no region
        {0x0000, TUiLanguage::Japanese},  // none to tell
        {0x0400, TUiLanguage::Japanese},  // the user's default, unresolved
        {0x0409, TUiLanguage::English},   // English (United States)
        {0x0809, TUiLanguage::English},   // English (United Kingdom)
        {0x0407, TUiLanguage::English},   // German
        {0x0804, TUiLanguage::English},   // Chinese (Simplified)
        {0x0412, TUiLanguage::English},   // Korean
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classlib::LanguageOfUi(c.languageId), c.expected) << std::hex << c.languageId;
    }
}

TEST(FormatTextTest, PutsTheArgumentsInThePlaceOfTheirNumbers) {
    struct Case {
        const wchar_t* pattern;
        std::initializer_list<std::wstring_view> arguments;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"%1（%2）", {L"key", L"reason"}, L"key（reason）"},
        {L"%2: %1", {L"a", L"b"}, L"b: a"},
        {L"%1 and %1", {L"x"}, L"x and x"},
        {L"Line %1", {}, L"Line %1"},
        {L"100% %3 %", {L"a"}, L"100% %3 %"},
        {L"%1", {L"%2"}, L"%2"},
        {L"", {L"a"}, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(classlib::FormatText(c.pattern, c.arguments), c.expected) << c.pattern;
}

// The ids that every table must hold, and no others.
std::set<unsigned> DeclaredIds() {
    const std::pair<unsigned, unsigned> ranges[] = {
        {CLASSLIB_TEXT_FIRST, CLASSLIB_TEXT_LAST}, {COMPONENTS_TEXT_FIRST, COMPONENTS_TEXT_LAST},
        {ZOLT_TEXT_FIRST, ZOLT_TEXT_LAST},         {ZOLT_REGISTRY_TEXT_FIRST, ZOLT_REGISTRY_TEXT_LAST},
        {SETUP_TEXT_FIRST, SETUP_TEXT_LAST},       {SETUP_PACKAGE_TEXT_FIRST, SETUP_PACKAGE_TEXT_LAST},
        {MENU_TEXT_FIRST, MENU_TEXT_LAST},
    };
    std::set<unsigned> ids;
    for (const auto& [first, last] : ranges) {
        for (unsigned id = first; id <= last; ++id) EXPECT_TRUE(ids.insert(id).second) << "two ranges hold " << id;
    }
    return ids;
}

using StringBlockMap = std::map<unsigned, std::set<LANGID>>;

BOOL CALLBACK AddBlockLanguage(HMODULE, LPCWSTR, LPCWSTR name, WORD language, LONG_PTR blocks) {
    (*reinterpret_cast<StringBlockMap*>(blocks))[LOWORD(name)].insert(language);
    return TRUE;
}

BOOL CALLBACK AddBlock(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR blocks) {
    EXPECT_TRUE(IS_INTRESOURCE(name));
    return ::EnumResourceLanguagesW(module, type, name, AddBlockLanguage, blocks);
}

// Every string block among the resources, with the languages it comes in.
StringBlockMap StringBlocks() {
    StringBlockMap blocks;
    ::EnumResourceNamesW(nullptr, RT_STRING, AddBlock, reinterpret_cast<LONG_PTR>(&blocks));
    return blocks;
}

// The placeholders of a text, in order of their numbers.
std::vector<wchar_t> Placeholders(const std::wstring& text) {
    std::vector<wchar_t> numbers;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == L'%' && text[at + 1] >= L'1' && text[at + 1] <= L'9') numbers.push_back(text[++at]);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

constexpr TUiLanguage kLanguages[] = {TUiLanguage::Japanese, TUiLanguage::English};

TEST(UiTextTablesTest, EveryBlockComesInBothLanguages) {
    const std::set<LANGID> both = {classlib::TableLanguageId(TUiLanguage::Japanese),
                                   classlib::TableLanguageId(TUiLanguage::English)};
    const auto blocks = StringBlocks();
    EXPECT_FALSE(blocks.empty());
    for (const auto& [block, languages] : blocks) EXPECT_EQ(languages, both) << "block " << block;
}

TEST(UiTextTablesTest, BothTablesHoldEveryTextIdAndNoOther) {
    const std::set<unsigned> declared = DeclaredIds();
    HMODULE module = ::GetModuleHandleW(nullptr);
    for (const TUiLanguage language : kLanguages) {
        SCOPED_TRACE(language == TUiLanguage::Japanese ? "Japanese" : "English");
        std::set<unsigned> held;
        for (const auto& [block, languages] : StringBlocks()) {
            for (unsigned id = (block - 1) * 16; id < block * 16; ++id) {
                if (!TableText(module, language, id).empty()) held.insert(id);
            }
        }
        // An id declared but missing here is a text that is empty in this table.
        EXPECT_EQ(held, declared);
    }
}

TEST(UiTextTablesTest, BothLanguagesHaveTheSamePlaceholders) {
    HMODULE module = ::GetModuleHandleW(nullptr);
    for (const unsigned id : DeclaredIds()) {
        const std::wstring japanese = TableText(module, TUiLanguage::Japanese, id);
        const std::wstring english = TableText(module, TUiLanguage::English, id);
        EXPECT_EQ(Placeholders(japanese), Placeholders(english)) << "text " << id;
    }
}

TEST(UiTextTablesTest, EachLanguageIsReadFromItsOwnTable) {
    HMODULE module = ::GetModuleHandleW(nullptr);
    EXPECT_EQ(TableText(module, TUiLanguage::Japanese, IDS_SETUP_KEY_FAILURE), L"%1（%2）");
    EXPECT_EQ(TableText(module, TUiLanguage::English, IDS_SETUP_KEY_FAILURE), L"%1 (%2)");
    // The first text of a block and one beyond its last.
    EXPECT_EQ(TableText(module, TUiLanguage::English, SETUP_TEXT_FIRST), L"Register");
    EXPECT_EQ(TableText(module, TUiLanguage::English, SETUP_TEXT_LAST + 1), L"");
    EXPECT_EQ(TableText(module, TUiLanguage::English, 0xFFF0), L"");
}

}  // namespace

// The settings file's text from bytes to bytes, without the disk: what a
// read, the three writes of a close and a save make of a file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "classlib/system/mem_ini_file.h"
#include "classlib/system/text_encoding.h"
#include "classlib/text/ini_file_text.h"
#include "tests/support/file_bytes.h"

namespace {

using classlib::IniFileText;
using test_support::Utf16Bytes;
using namespace std::string_literals;

IniFileText Read(const std::string& bytes) {
    return IniFileText(bytes, classlib::SystemAnsiCodePage(), classlib::FoldIniName);
}

int IntegerOf(const IniFileText& text, const wchar_t* key, int defaultValue) {
    const std::wstring* value = text.Document().Find(L"Window", key);
    return value ? classlib::ParseIniInteger(*value).value_or(defaultValue) : defaultValue;
}

// Every value the file holds, by section and key.
std::map<std::pair<std::wstring, std::wstring>, std::wstring> ValuesOf(const IniFileText& text) {
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> values;
    for (const auto& section : text.Document().Sections())
        for (const auto& entry : section.Entries)
            if (entry.IsKey) values[{section.Name, entry.Name}] = *text.Document().Find(section.Name, entry.Name);
    return values;
}

std::wstring Repeated(const std::wstring& text, int times) {
    std::wstring repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// Lines in other encodings than the one the file is judged to be in, and
// UTF-16 without a mark: no line is lost or merged, and every line that the
// rewrite keeps keeps its bytes.
TEST(SettingsText, EachLineIsReadInItsOwnEncoding) {
    const std::string window = "[Window]\r\nTop=-40\r\nLeft=1500\r\nMostTop=1\r\n\r\n";
    const std::wstring windowText = L"[Window]\r\nTop=-40\r\nLeft=1500\r\nMostTop=1\r\n\r\n";
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        int top, left;       // as read, with the defaults 186 and 376
        std::wstring value;  // of 名前 in 設定
    };
    const Case cases[] = {
        {"UTF-8 without a mark, one byte that is no UTF-8 in another section",
         "[設定]\r\n名前=値\r\n色=青\r\n\r\n[Window]\r\nTop=120\r\nLeft=340\r\nMostTop=0\r\n\r\n[Other]\r\nk=\xFF\r\n",
         "[設定]\r\n名前=値\r\n色=青\r\n\r\n" + window + "[Other]\r\nk=\xFF\r\n\r\n", 120, 340, L"値"},
        {"code page 932 and UTF-8 lines in one file", "[\x90\xDD\x92\xE8]\r\n\x96\xBC\x91O=\x92l\r\n[O]\r\nk=値\r\n",
         "[\x90\xDD\x92\xE8]\r\n\x96\xBC\x91O=\x92l\r\n\r\n[O]\r\nk=値\r\n\r\n" + window, 186, 376, L"値"},
        {"UTF-16 without a mark",
         Utf16Bytes(L"[Window]\r\nTop=120\r\nLeft=340\r\nMostTop=0\r\n\r\n[設定]\r\n名前=値\r\n", false),
         Utf16Bytes(windowText + L"[設定]\r\n名前=値\r\n\r\n", false), 120, 340, L"値"},
        {"UTF-16 big-endian without a mark", Utf16Bytes(L"[Window]\nLeft=340\n[設定]\n名前=値", true),
         Utf16Bytes(L"[Window]\r\nLeft=1500\r\nTop=-40\r\nMostTop=1\r\n\r\n[設定]\r\n名前=値\r\n\r\n", true), 186, 340,
         L"値"},
        // Recognised by the file's structure, not by its first line.
        {"UTF-16 without a mark, a Japanese section first",
         Utf16Bytes(L"[設定]\r\n名前=値\r\n[Window]\r\nTop=120\r\nLeft=340\r\n", false),
         Utf16Bytes(L"[設定]\r\n名前=値\r\n\r\n" + windowText, false), 120, 340, L"値"},
        {"UTF-16 big-endian without a mark, a Japanese section first, LF only",
         Utf16Bytes(L"[設定]\n名前=値\n[Window]\nLeft=340", true),
         Utf16Bytes(L"[設定]\r\n名前=値\r\n\r\n[Window]\r\nLeft=1500\r\nTop=-40\r\nMostTop=1\r\n\r\n", true), 186, 340,
         L"値"},
        {"UTF-16 without a mark and without a line break", Utf16Bytes(L"[設定]", false),
         Utf16Bytes(L"[設定]\r\n\r\n" + windowText, false), 186, 376, L""},
        // The comments whose line ends showed the encoding go, and the value's
        // characters hold more CR and LF bytes than the lines left: the mark
        // keeps the file known.
        {"UTF-16 without a mark that would not be known again",
         Utf16Bytes(Repeated(L";\r\n", 20) + L"[設定]\r\n名前=" + std::wstring(20, L'\x0D0A') + L"\r\n", false),
         "\xFF\xFE" + Utf16Bytes(L"[設定]\r\n名前=" + std::wstring(20, L'\x0D0A') + L"\r\n\r\n" + windowText, false),
         186, 376, std::wstring(20, L'\x0D0A')},
        // A byte at the end that has no second half is kept in a unit of its own.
        {"UTF-16 without a mark followed by 8-bit lines of odd length",
         Utf16Bytes(L"[Window]\r\nTop=120\r\nLeft=340\r\n[設定]\r\n名前=値\r\n", false) + "[8bit]\r\nx=y",
         Utf16Bytes(windowText + L"[設定]\r\n名前=値\r\n", false) + "[8bit]\r\nx=y\0"s + Utf16Bytes(L"\r\n\r\n", false),
         120, 340, L"値"},
        // Every CR LF that a save writes is at most one UTF-16 line end, so
        // bytes are never taken for UTF-16 after a save: each line keeps them.
        {"NULs around a section line of bytes", "x\r\n\0[\0W\0]\0\r\nk=v\r\n[設定]\r\n名前=値\r\n"s,
         "\0[\0W\0]\0\r\nk=v\r\n\r\n[設定]\r\n名前=値\r\n\r\n"s + window, 186, 376, L"値"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFileText text = Read(c.before);
        EXPECT_EQ(IntegerOf(text, L"Top", 186), c.top);
        EXPECT_EQ(IntegerOf(text, L"Left", 376), c.left);
        const std::wstring* value = text.Document().Find(L"設定", L"名前");
        EXPECT_EQ(value ? *value : L"", c.value);
        text.Document().Set(L"Window", L"Top", L"-40");
        text.Document().Set(L"Window", L"Left", L"1500");
        text.Document().Set(L"Window", L"MostTop", L"1");
        EXPECT_EQ(text.Bytes(), c.after);
    }
}

// A line that is dropped on a save (a key that ZOLT writes, a line before
// the first section, the first of a repeated key) no longer changes how the
// other lines read after it has gone.
TEST(SettingsText, ValueNotWrittenReadsTheSameAfterASave) {
    const std::string files[] = {
        "[Window]\r\nTop=\xFF\r\nName=\xC3\xA9\r\n",
        "\xFF\r\n[s]\r\nk=\xC3\xA9\r\n",
        "[s]\r\nk=\xFF\r\nk=\xC3\xA9\r\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(testing::PrintToString(file));
        IniFileText first = Read(file);
        auto before = ValuesOf(first);
        first.Document().Set(L"Window", L"Top", L"5");
        const std::string saved = first.Bytes();
        IniFileText second = Read(saved);
        before[{L"Window", L"Top"}] = L"5";
        EXPECT_EQ(ValuesOf(second), before);
        second.Document().Set(L"Window", L"Top", L"5");
        EXPECT_EQ(second.Bytes(), saved);
    }
    EXPECT_EQ(*Read(files[0]).Document().Find(L"Window", L"Name"), L"\u00E9");
}

// The last of a repeated key is written back in the first one's place as it
// stood, so the model names the key as that line does.
TEST(SettingsText, RepeatedKeyIsNamedAsTheLineWrittenBack) {
    const IniFileText text = Read("[s]\r\nkey=1\r\nKEY=2\r\n");
    ASSERT_EQ(text.Document().Sections().size(), 1u);
    ASSERT_EQ(text.Document().Sections()[0].Entries.size(), 1u);
    EXPECT_EQ(text.Document().Sections()[0].Entries[0].Name, L"KEY");
    EXPECT_EQ(text.Bytes(), "[s]\r\nKEY=2\r\n\r\n");
}

}  // namespace

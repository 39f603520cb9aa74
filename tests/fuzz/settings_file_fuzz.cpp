// The settings file from bytes to bytes, as a read, the writes of a close
// and a save make it: nothing but the keys written may change.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "classlib/text/encoded_lines.h"
#include "classlib/text/ini_file_text.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/ini_document_check.h"
#include "tests/support/stand_in_code_page.h"

namespace {

using classlib::IniFileText;
using classlib::TextEncoding;
using fuzz::Require;

const test_support::StandInCodePage932 kAnsi;

IniFileText Read(std::string_view bytes) { return IniFileText(bytes, kAnsi, classlib::FoldAsciiName); }

void WriteWindowKeys(IniFileText& text, int top) {
    text.Document().Set(L"Window", L"Top", std::to_wstring(top));
    text.Document().Set(L"Window", L"Left", L"-1500");
    text.Document().Set(L"Window", L"MostTop", L"1");
}

bool HasMark(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

bool IsUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be ||
           encoding == TextEncoding::Utf16LeNoMark || encoding == TextEncoding::Utf16BeNoMark;
}

bool SameFamily(TextEncoding before, TextEncoding after) {
    if (HasMark(before)) return after == before;
    switch (before) {
        case TextEncoding::Utf16LeNoMark: return after == before || after == TextEncoding::Utf16Le;
        case TextEncoding::Utf16BeNoMark: return after == before || after == TextEncoding::Utf16Be;
        default: return after == TextEncoding::Ansi || after == TextEncoding::Utf8NoMark;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFileText read = Read(bytes);
    for (const classlib::TextLine& line : classlib::DecodeLines(bytes, kAnsi).Lines)
        Require(fuzz::IsUtf16Units(line.Text), "text is UTF-16 units");

    const int top = static_cast<int>(size % 4000) - 2000;
    WriteWindowKeys(read, top);
    const std::string saved = read.Bytes();
    IniFileText reread = Read(saved);
    Require(fuzz::SameContent(read.Document(), reread.Document()),
            "after a save every section, key and value reads back as it was, the written ones as written");
    Require(SameFamily(read.Encoding(), reread.Encoding()), "the file keeps its encoding");

    // Lines that were read and not written anew keep their bytes.
    const auto lines = read.Document().Lines();
    const auto savedLines = classlib::DecodeLines(saved, kAnsi).Lines;
    Require(savedLines.size() == lines.size(), "no line is lost or merged");
    for (std::size_t i = 0; i < lines.size(); ++i)
        Require(lines[i].Bytes.empty() || savedLines[i].Bytes == lines[i].Bytes, "a kept line keeps its bytes");

    // An odd byte at the end of UTF-16 is read as a unit of its own, its
    // other half NUL, unless it ends a line there.
    if (IsUtf16(read.Encoding())) {
        const std::string_view body = bytes.substr(HasMark(read.Encoding()) ? 2 : 0);
        const bool bigEndian =
            read.Encoding() == TextEncoding::Utf16Be || read.Encoding() == TextEncoding::Utf16BeNoMark;
        const char odd = body.empty() ? '\0' : body.back();
        if (body.size() % 2 == 1 && (bigEndian || (odd != '\r' && odd != '\n'))) {
            const auto readLines = classlib::DecodeLines(bytes, kAnsi).Lines;
            Require(!readLines.empty() && readLines.back().Bytes.ends_with(std::string{odd, '\0'}),
                    "an odd last byte of UTF-16 is kept");
        }
    }

    WriteWindowKeys(reread, top);
    Require(reread.Bytes() == saved, "a second save is identical");
    return 0;
}

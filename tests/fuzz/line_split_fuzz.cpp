// Line splitting: the file's lines on bytes, the same on text, and the
// lines of the name list.
#include <string>
#include <string_view>
#include <vector>

#include "classlib/text/text_lines.h"
#include "folder_tool/rules/name_lines.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using fuzz::Require;

template <typename Char>
std::vector<std::basic_string<Char>> LinesOf(std::basic_string_view<Char> text) {
    std::vector<std::basic_string<Char>> lines;
    classlib::ForEachLine(text, [&](std::basic_string_view<Char> line) { lines.emplace_back(line); });
    return lines;
}

// Counted apart from the splitter: CR LF is one break, any other CR or LF one.
template <typename Char>
std::size_t LineCount(std::basic_string_view<Char> text) {
    std::size_t breaks = 0;
    bool open = false;  // a line has begun that no break has ended yet
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Char('\r') || text[i] == Char('\n')) {
            ++breaks;
            open = false;
            if (text[i] == Char('\r') && i + 1 < text.size() && text[i + 1] == Char('\n')) ++i;
        } else {
            open = true;
        }
    }
    return breaks + (open ? 1 : 0);
}

template <typename Char>
void CheckLines(std::basic_string_view<Char> text, const std::vector<std::basic_string<Char>>& lines) {
    std::basic_string<Char> joined;
    std::basic_string<Char> content;
    for (const auto& line : lines) {
        Require(line.find(Char('\r')) == line.npos && line.find(Char('\n')) == line.npos, "no line holds a break");
        joined += line;
        joined += Char('\r');
        joined += Char('\n');
        content += line;
    }
    std::basic_string<Char> withoutBreaks;
    for (const Char c : text)
        if (c != Char('\r') && c != Char('\n')) withoutBreaks += c;
    Require(content == withoutBreaks, "the lines hold every character but the breaks, in order");
    Require(lines.size() == LineCount(text), "one line per break, and one for text after the last");
    Require(LinesOf(std::basic_string_view<Char>(joined)) == lines, "lines joined by CR LF split into the same lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto byteLines = LinesOf(bytes);
    CheckLines(bytes, byteLines);

    // Each byte as a unit of text splits the same way.
    const auto widen = [](std::string_view narrow) {
        std::wstring wide;
        for (const char b : narrow) wide += static_cast<wchar_t>(static_cast<unsigned char>(b));
        return wide;
    };
    const std::wstring widened = widen(bytes);
    std::vector<std::wstring> widenedLines;
    for (const auto& line : byteLines) widenedLines.push_back(widen(line));
    Require(LinesOf(std::wstring_view(widened)) == widenedLines, "text splits as its bytes do");

    const std::wstring text = fuzz::Utf16Units(data, size);
    const auto textLines = LinesOf(std::wstring_view(text));
    CheckLines(std::wstring_view(text), textLines);
    std::vector<std::wstring> nameLines;
    folder_tool::NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);) nameLines.emplace_back(line);
    Require(nameLines == textLines, "the name list has the file's lines");
    return 0;
}

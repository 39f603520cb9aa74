#pragma once
// The lines of a text file: each one's text, and the bytes it stands in on
// disk, so that a line written back unchanged keeps them exactly.
#include <cstddef>
#include <string>
#include <string_view>

namespace classlib {

struct TextLine {
    std::wstring Text;
    // The line as it stood in the file, without its line break; empty for a
    // line that is to be written from its text. Lines kept from a file are
    // never blank, so their bytes are never empty.
    std::string Bytes;
};

// Calls onLine with each line of text. CR LF, CR and LF each end a line; a
// final line break starts no further line.
template <typename Char, typename OnLine>
void ForEachLine(std::basic_string_view<Char> text, OnLine&& onLine) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n')) ++end;
        onLine(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == Char('\r')) ++pos;
        if (pos < text.size() && text[pos] == Char('\n')) ++pos;
    }
}

}  // namespace classlib

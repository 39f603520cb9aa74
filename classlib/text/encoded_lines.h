#pragma once
// Turning file bytes into lines of text and back, in the encodings that text
// files use on Windows: the ANSI code page or UTF-8 without a mark, UTF-8 or
// UTF-16 with one, and UTF-16 without one.
#include <string>
#include <string_view>
#include <vector>

#include "classlib/text/text_lines.h"

namespace classlib {

enum class TextEncoding { Ansi, Utf8, Utf8NoMark, Utf16Le, Utf16Be, Utf16LeNoMark, Utf16BeNoMark };

// The system's ANSI code page, which only the system can convert. Both
// directions never fail: what does not convert becomes a replacement character.
class AnsiCodePage {
public:
    virtual std::wstring Decode(std::string_view bytes) const = 0;
    virtual void Append(std::wstring_view text, std::string& bytes) const = 0;

protected:
    ~AnsiCodePage() = default;
};

// The byte-order mark decides the encoding. Without one, the file's structure
// does: it is UTF-16 of a byte order when more of its line ends are UTF-16
// code units of that order (0D 00 0A 00 at an even offset, little-endian)
// than single bytes, or, in a file without line ends, more of its "[", "]"
// and "=". Otherwise bytes that are valid UTF-8 and not all ASCII are UTF-8
// (as Notepad saves it), anything else ANSI.
TextEncoding DetectEncoding(std::string_view bytes);

struct DecodedLines {
    std::vector<TextLine> Lines;
    TextEncoding Encoding = TextEncoding::Ansi;
};

// Splits the text after the mark into lines; each keeps its bytes. An odd
// byte at the end of UTF-16 is a unit of its own, its other half NUL. Outside
// UTF-16 the lines are split on the bytes, and each line on its own is read as
// UTF-8 when it is valid UTF-8 and in the ANSI code page otherwise, so one
// line in another encoding changes no other line's text. Never fails.
DecodedLines DecodeLines(std::string_view bytes, const AnsiCodePage& ansi);

// The mark of the encoding, if it has one, then each line, ended by CR LF: its
// own bytes when it has them, else its text encoded. In a file of the ANSI
// code page, text that would not read back as itself from ANSI bytes is
// written in UTF-8. The result is always read back in the same encoding: a
// UTF-16 file that would no longer be recognised without its mark gets one.
std::string EncodeLines(const std::vector<TextLine>& lines, TextEncoding encoding, const AnsiCodePage& ansi);

}  // namespace classlib

#pragma once
// Turning file bytes into lines of text and back, in the encodings that text
// files use on this platform: the ANSI code page or UTF-8 without a mark, or
// UTF-8 / UTF-16 with one.
#include <string_view>
#include <vector>

#include "classlib/text/text_lines.h"

namespace classlib {

enum class TextEncoding { Ansi, Utf8, Utf8NoMark, Utf16Le, Utf16Be };

// The byte-order mark decides the encoding. Without one, bytes that are valid
// UTF-8 and not all ASCII are UTF-8 (as Notepad saves it), anything else ANSI.
TextEncoding DetectEncoding(std::string_view bytes);

struct DecodedLines {
    std::vector<TextLine> Lines;
    TextEncoding Encoding = TextEncoding::Ansi;
};

// Splits the text after the mark into lines; each keeps its bytes. Bytes that
// do not decode become replacement characters in the text; never fails.
// Sizes go to the system as int, so callers keep texts well below 2 GB.
DecodedLines DecodeLines(std::string_view bytes);

// The mark of the encoding, if it has one, then each line, ended by CR LF: its
// own bytes when it has them, else its text encoded.
std::string EncodeLines(const std::vector<TextLine>& lines, TextEncoding encoding);

// Text in a Windows code page (CP_ACP, CP_UTF8...) without any mark, and
// back. What does not convert becomes the code page's replacement character.
std::wstring DecodeCodePage(std::string_view bytes, unsigned codePage);
std::string EncodeCodePage(std::wstring_view text, unsigned codePage);

}  // namespace classlib

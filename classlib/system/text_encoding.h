#pragma once
// Turning file bytes into text and back, in the encodings that text files use
// on this platform: the ANSI code page without a mark, or UTF-8 / UTF-16 with one.
#include <string>
#include <string_view>

namespace classlib {

enum class TextEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

struct DecodedText {
    std::wstring Text;
    TextEncoding Encoding = TextEncoding::Ansi;
};

// The byte-order mark decides the encoding; without one the bytes are ANSI.
// Bytes that do not decode become replacement characters; never fails.
// Sizes go to the system as int, so callers keep texts well below 2 GB.
DecodedText DecodeText(std::string_view bytes);

// Writes the byte-order mark of the encoding first (none for ANSI).
std::string EncodeText(std::wstring_view text, TextEncoding encoding);

}  // namespace classlib

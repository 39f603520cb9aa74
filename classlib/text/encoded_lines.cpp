#include "classlib/text/encoded_lines.h"

#include <algorithm>
#include <cstddef>

#include "classlib/text/utf8.h"

namespace classlib {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string_view ByteOrderMark(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return kUtf8Mark;
        case TextEncoding::Utf16Le: return kUtf16LeMark;
        case TextEncoding::Utf16Be: return kUtf16BeMark;
        case TextEncoding::Ansi:
        case TextEncoding::Utf8NoMark:
        case TextEncoding::Utf16LeNoMark:
        case TextEncoding::Utf16BeNoMark: break;
    }
    return {};
}

bool IsUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be ||
           encoding == TextEncoding::Utf16LeNoMark || encoding == TextEncoding::Utf16BeNoMark;
}

bool IsBigEndian(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16Be || encoding == TextEncoding::Utf16BeNoMark;
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

bool IsLineBreak(unsigned c) { return c == '\r' || c == '\n'; }
bool IsIniMark(unsigned c) { return c == '[' || c == ']' || c == '='; }

// How many of the characters that shape an INI file stand in the bytes as
// UTF-16 code units of the given byte order (one byte NUL, at an even
// offset), and how many stand as single bytes.
struct ShapeCount {
    std::size_t Wide = 0;
    std::size_t Narrow = 0;
};

ShapeCount CountShape(std::string_view bytes, bool bigEndian, bool (*isShape)(unsigned)) {
    ShapeCount count;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        if (at + 1 == bytes.size()) {
            count.Narrow += isShape(first);
            break;
        }
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        const unsigned high = bigEndian ? first : second;
        const unsigned low = bigEndian ? second : first;
        if (high == 0 && isShape(low))
            ++count.Wide;
        else
            count.Narrow += isShape(first) + isShape(second);
    }
    return count;
}

// Whether more of the file's line ends are UTF-16 line ends of this byte
// order than line ends of bytes; in a file without any, the same for "[",
// "]" and "=". Text of bytes has no NUL, so it has no wide line end, and
// every CR LF that a save writes between lines of bytes is at most one.
bool ShapedLikeUtf16(std::string_view bytes, bool bigEndian) {
    ShapeCount count = CountShape(bytes, bigEndian, IsLineBreak);
    if (count.Wide + count.Narrow == 0) count = CountShape(bytes, bigEndian, IsIniMark);
    return count.Wide > count.Narrow;
}

std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    // An odd byte at the end is kept as a unit of its own, its missing half
    // NUL, so that a rewrite keeps it in its place.
    std::wstring text((bytes.size() + 1) / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = 2 * i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[2 * i + 1]) : 0u;
        text[i] = static_cast<wchar_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return text;
}

void AppendUtf16(std::wstring_view text, bool bigEndian, std::string& bytes) {
    bytes.reserve(bytes.size() + text.size() * 2);
    for (wchar_t c : text) {
        const auto high = static_cast<char>((c >> 8) & 0xFF);
        const auto low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
}

// CR and LF never occur inside a character of UTF-8 or of an ANSI code page
// (trail bytes start at 0x40), so the lines are split on the bytes themselves.
std::wstring DecodeByteLine(std::string_view line, const AnsiCodePage& ansi) {
    return IsValidUtf8(line) ? DecodeUtf8(line) : ansi.Decode(line);
}

void AppendAnsiOrUtf8(std::wstring_view text, const AnsiCodePage& ansi, std::string& bytes) {
    std::string ansiBytes;
    ansi.Append(text, ansiBytes);
    if (DecodeByteLine(ansiBytes, ansi) == text)
        bytes += ansiBytes;
    else
        AppendUtf8(text, bytes);
}

void AppendEncoded(std::wstring_view text, TextEncoding encoding, const AnsiCodePage& ansi, std::string& bytes) {
    if (IsUtf16(encoding))
        AppendUtf16(text, IsBigEndian(encoding), bytes);
    else if (encoding == TextEncoding::Ansi)
        AppendAnsiOrUtf8(text, ansi, bytes);
    else
        AppendUtf8(text, bytes);
}

std::string EncodeEachLine(const std::vector<TextLine>& lines, TextEncoding encoding, const AnsiCodePage& ansi) {
    std::string bytes(ByteOrderMark(encoding));
    std::string lineBreak;
    AppendEncoded(L"\r\n", encoding, ansi, lineBreak);
    for (const TextLine& line : lines) {
        if (line.Bytes.empty())
            AppendEncoded(line.Text, encoding, ansi, bytes);
        else
            bytes += line.Bytes;
        bytes += lineBreak;
    }
    return bytes;
}

}  // namespace

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return TextEncoding::Utf8;
    if (bytes.starts_with(kUtf16LeMark)) return TextEncoding::Utf16Le;
    if (bytes.starts_with(kUtf16BeMark)) return TextEncoding::Utf16Be;
    // At most one byte order can have more wide line ends than narrow ones:
    // each one's wide line ends are narrow bytes in the other.
    if (ShapedLikeUtf16(bytes, false)) return TextEncoding::Utf16LeNoMark;
    if (ShapedLikeUtf16(bytes, true)) return TextEncoding::Utf16BeNoMark;
    // Text in a multi-byte ANSI code page is almost never valid UTF-8.
    if (!IsAscii(bytes) && IsValidUtf8(bytes)) return TextEncoding::Utf8NoMark;
    return TextEncoding::Ansi;
}

DecodedLines DecodeLines(std::string_view bytes, const AnsiCodePage& ansi) {
    DecodedLines decoded;
    decoded.Encoding = DetectEncoding(bytes);
    const std::string_view body = bytes.substr(ByteOrderMark(decoded.Encoding).size());
    if (IsUtf16(decoded.Encoding)) {
        // UTF-16 decodes unit for unit, so a line's bytes are its text encoded again.
        const bool bigEndian = IsBigEndian(decoded.Encoding);
        const std::wstring text = DecodeUtf16(body, bigEndian);
        ForEachLine(std::wstring_view(text), [&](std::wstring_view line) {
            std::string lineBytes;
            AppendUtf16(line, bigEndian, lineBytes);
            decoded.Lines.push_back({std::wstring(line), std::move(lineBytes)});
        });
        return decoded;
    }
    ForEachLine(body, [&](std::string_view line) {
        decoded.Lines.push_back({DecodeByteLine(line, ansi), std::string(line)});
    });
    return decoded;
}

std::string EncodeLines(const std::vector<TextLine>& lines, TextEncoding encoding, const AnsiCodePage& ansi) {
    std::string bytes = EncodeEachLine(lines, encoding, ansi);
    // What is written must be read back in the same encoding, also when the
    // lines that made it recognisable are gone (comments whose line ends
    // outnumbered the CR and LF bytes inside other characters): UTF-16 then
    // takes its mark. Lines of bytes always read back as bytes.
    if (IsUtf16(encoding) && DetectEncoding(bytes) != encoding)
        return std::string(ByteOrderMark(IsBigEndian(encoding) ? TextEncoding::Utf16Be : TextEncoding::Utf16Le)) +
               bytes;
    return bytes;
}

}  // namespace classlib

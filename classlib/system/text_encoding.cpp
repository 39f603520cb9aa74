#include "classlib/system/text_encoding.h"

#include <windows.h>

#include <algorithm>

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
        case TextEncoding::Utf8NoMark: break;
    }
    return {};
}

bool IsUtf16(TextEncoding encoding) { return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be; }

UINT CodePageOf(TextEncoding encoding) { return encoding == TextEncoding::Ansi ? CP_ACP : CP_UTF8; }

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

bool IsValidUtf8(std::string_view bytes) {
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                 0) > 0;
}

// Lengths go to the conversion calls as int: callers keep texts far below INT_MAX.
std::wstring MultiByteToWide(UINT codePage, std::string_view bytes) {
    const int length = static_cast<int>(bytes.size());
    const int needed = length ? ::MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0) : 0;
    std::wstring text(needed > 0 ? needed : 0, L'\0');
    if (needed > 0) ::MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), needed);
    return text;
}

void AppendWideToMultiByte(UINT codePage, std::wstring_view text, std::string& bytes) {
    const int length = static_cast<int>(text.size());
    const int needed =
        length ? ::WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr) : 0;
    if (needed <= 0) return;
    const std::size_t start = bytes.size();
    bytes.resize(start + needed);
    ::WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data() + start, needed, nullptr, nullptr);
}

std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    // An odd trailing byte is half a character and cannot be read.
    std::wstring text(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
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

void AppendEncoded(std::wstring_view text, TextEncoding encoding, std::string& bytes) {
    if (IsUtf16(encoding))
        AppendUtf16(text, encoding == TextEncoding::Utf16Be, bytes);
    else
        AppendWideToMultiByte(CodePageOf(encoding), text, bytes);
}

}  // namespace

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return TextEncoding::Utf8;
    if (bytes.starts_with(kUtf16LeMark)) return TextEncoding::Utf16Le;
    if (bytes.starts_with(kUtf16BeMark)) return TextEncoding::Utf16Be;
    // Text in a multi-byte ANSI code page is almost never valid UTF-8.
    if (!IsAscii(bytes) && IsValidUtf8(bytes)) return TextEncoding::Utf8NoMark;
    return TextEncoding::Ansi;
}

DecodedLines DecodeLines(std::string_view bytes) {
    DecodedLines decoded;
    decoded.Encoding = DetectEncoding(bytes);
    const std::string_view body = bytes.substr(ByteOrderMark(decoded.Encoding).size());
    if (IsUtf16(decoded.Encoding)) {
        // UTF-16 decodes unit for unit, so a line's bytes are its text encoded again.
        const bool bigEndian = decoded.Encoding == TextEncoding::Utf16Be;
        const std::wstring text = DecodeUtf16(body, bigEndian);
        ForEachLine(std::wstring_view(text), [&](std::wstring_view line) {
            std::string lineBytes;
            AppendUtf16(line, bigEndian, lineBytes);
            decoded.Lines.push_back({std::wstring(line), std::move(lineBytes)});
        });
        return decoded;
    }
    // CR and LF never occur inside a character of UTF-8 or of an ANSI code page
    // (trail bytes start at 0x40), so lines split on the bytes themselves.
    const UINT codePage = CodePageOf(decoded.Encoding);
    ForEachLine(body, [&](std::string_view line) {
        decoded.Lines.push_back({MultiByteToWide(codePage, line), std::string(line)});
    });
    return decoded;
}

std::string EncodeLines(const std::vector<TextLine>& lines, TextEncoding encoding) {
    std::string bytes(ByteOrderMark(encoding));
    std::string lineBreak;
    AppendEncoded(L"\r\n", encoding, lineBreak);
    for (const TextLine& line : lines) {
        if (line.Bytes.empty())
            AppendEncoded(line.Text, encoding, bytes);
        else
            bytes += line.Bytes;
        bytes += lineBreak;
    }
    return bytes;
}

std::wstring DecodeCodePage(std::string_view bytes, unsigned codePage) { return MultiByteToWide(codePage, bytes); }

std::string EncodeCodePage(std::wstring_view text, unsigned codePage) {
    std::string bytes;
    AppendWideToMultiByte(codePage, text, bytes);
    return bytes;
}

}  // namespace classlib

#include "classlib/system/text_encoding.h"

#include <windows.h>

namespace classlib {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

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

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        return {MultiByteToWide(CP_UTF8, bytes.substr(kUtf8Mark.size())), TextEncoding::Utf8};
    if (bytes.starts_with(kUtf16LeMark))
        return {DecodeUtf16(bytes.substr(kUtf16LeMark.size()), false), TextEncoding::Utf16Le};
    if (bytes.starts_with(kUtf16BeMark))
        return {DecodeUtf16(bytes.substr(kUtf16BeMark.size()), true), TextEncoding::Utf16Be};
    return {MultiByteToWide(CP_ACP, bytes), TextEncoding::Ansi};
}

std::string EncodeText(std::wstring_view text, TextEncoding encoding) {
    std::string bytes;
    switch (encoding) {
        case TextEncoding::Ansi: AppendWideToMultiByte(CP_ACP, text, bytes); break;
        case TextEncoding::Utf8:
            bytes = kUtf8Mark;
            AppendWideToMultiByte(CP_UTF8, text, bytes);
            break;
        case TextEncoding::Utf16Le:
            bytes = kUtf16LeMark;
            AppendUtf16(text, false, bytes);
            break;
        case TextEncoding::Utf16Be:
            bytes = kUtf16BeMark;
            AppendUtf16(text, true, bytes);
            break;
    }
    return bytes;
}

}  // namespace classlib

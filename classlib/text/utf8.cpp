/*
 * Converts both ways between UTF-8 bytes and UTF-16 units. Checking and decoding share one strict
 * reader that returns a character with its length, and length 0 marks malformed bytes: the check
 * stops there, while decoding puts in a replacement and moves on. Encoding appends to the caller's
 * string and joins surrogate pairs before it writes their bytes.
 */
#include "classlib/text/utf8.h"

#include <cstddef>

namespace classlib {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct CodePoint {
    char32_t Value = kReplacement;
    std::size_t Length = 0;  // 0 when the bytes at the position are malformed
};

unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The character that starts at `at`, with the limits of RFC 3629: the second
// byte's range rules out overlong forms, surrogates and values past U+10FFFF.
CodePoint ReadCodePoint(std::string_view bytes, std::size_t at) {
    const unsigned lead = Byte(bytes, at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    // These bounds narrow the second byte alone. After lead E0 it must be at least A0, since E0 9F
    // BF would spell U+07FF in three bytes; after ED it must be at most 9F, since ED A0 80 would
    // give the surrogate U+D800.
    unsigned low = 0x80, high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // With `at` inside the bytes the subtraction cannot wrap; a sequence cut off by the end counts
    // as malformed.
    if (bytes.size() - at < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned trail = Byte(bytes, at + i);
        if (trail < low || trail > high) return {};
        low = 0x80;
        high = 0xBF;
        value = (value << 6) | (trail & 0x3F);
    }
    return {value, length};
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const CodePoint point = ReadCodePoint(bytes, at);
        if (point.Length == 0) return false;
        at += point.Length;
    }
    return true;
}

std::wstring DecodeUtf8(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const CodePoint point = ReadCodePoint(bytes, at);
        // Stepping a single byte past malformed input keeps the loop moving and loses no valid
        // character after it: E2 82 41 gives U+FFFD twice, then A.
        at += point.Length ? point.Length : 1;
        if (point.Value < 0x10000) {
            text += static_cast<wchar_t>(point.Value);
        } else {
            // U+1F600 leaves F600 here: its upper ten bits, 3D, make D83D and its lower ten, 200,
            // make DE00.
            const char32_t offset = point.Value - 0x10000;
            text += static_cast<wchar_t>(0xD800 + (offset >> 10));
            text += static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return text;
}

void AppendUtf8(std::wstring_view text, std::string& bytes) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t value = static_cast<char32_t>(text[at]) & 0xFFFF;
        if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
            // The increment takes the low half too, so the loop does not meet it again as a lone
            // surrogate.
            value = 0x10000 + ((value - 0xD800) << 10) + (static_cast<char32_t>(text[++at]) - 0xDC00);
        } else if (IsHighSurrogate(text[at]) || IsLowSurrogate(text[at])) {
            value = kReplacement;
        }
        if (value < 0x80) {
            bytes += static_cast<char>(value);
        } else if (value < 0x800) {
            bytes += static_cast<char>(0xC0 | (value >> 6));
            bytes += static_cast<char>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            bytes += static_cast<char>(0xE0 | (value >> 12));
            bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (value & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (value >> 18));
            bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
}

}  // namespace classlib

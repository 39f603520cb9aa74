#include "tests/support/stand_in_code_page.h"

namespace test_support {
namespace {

// Pairs map in order onto a run of CJK ideographs, which none of the single
// bytes gives.
constexpr unsigned kFirstPairCharacter = 0x4E00;
constexpr unsigned kTrailCount = 188;  // 0x40-0x7E and 0x80-0xFC
constexpr unsigned kLeadCount = 60;    // 0x81-0x9F and 0xE0-0xFC
constexpr unsigned kFirstKatakana = 0xA1;
constexpr unsigned kLastKatakana = 0xDF;
constexpr unsigned kHalfWidthKatakana = 0xFF61;
// What a lead byte without its second byte becomes, as with the real code page.
constexpr wchar_t kNoCharacter = 0x30FB;
// The few bytes the real code page maps into the private use area.
constexpr unsigned kPrivateA0 = 0xF8F0;
constexpr unsigned kPrivateFD = 0xF8F1;

bool IsLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrail(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
unsigned LeadIndex(unsigned b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + 31; }
unsigned TrailIndex(unsigned b) { return b <= 0x7E ? b - 0x40 : b - 0x80 + 63; }
unsigned LeadOf(unsigned index) { return index < 31 ? 0x81 + index : 0xE0 + index - 31; }
unsigned TrailOf(unsigned index) { return index < 63 ? 0x40 + index : 0x80 + index - 63; }

wchar_t SingleByteCharacter(unsigned b) {
    if (b < 0x80) return static_cast<wchar_t>(b);
    if (b >= kFirstKatakana && b <= kLastKatakana) return static_cast<wchar_t>(kHalfWidthKatakana + b - kFirstKatakana);
    if (b == 0xA0) return static_cast<wchar_t>(kPrivateA0);
    if (b >= 0xFD) return static_cast<wchar_t>(kPrivateFD + b - 0xFD);
    return static_cast<wchar_t>(b);  // 0x80
}

}  // namespace

std::wstring StandInCodePage932::Decode(std::string_view bytes) const {
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (!IsLead(b)) {
            text += SingleByteCharacter(b);
        } else if (at + 1 < bytes.size() && bytes[at + 1] != '\0') {
            // A lead byte takes any byte but NUL with it, even one that
            // makes no character with it (a line feed among them).
            const auto second = static_cast<unsigned char>(bytes[++at]);
            text += IsTrail(second)
                        ? static_cast<wchar_t>(kFirstPairCharacter + LeadIndex(b) * kTrailCount + TrailIndex(second))
                        : kNoCharacter;
        } else {
            text += kNoCharacter;
        }
    }
    return text;
}

void StandInCodePage932::Append(std::wstring_view text, std::string& bytes) const {
    for (const wchar_t c : text) {
        const auto unit = static_cast<unsigned>(c) & 0xFFFF;
        if (unit <= 0x80) {
            bytes += static_cast<char>(unit);
        } else if (unit >= kHalfWidthKatakana && unit <= kHalfWidthKatakana + kLastKatakana - kFirstKatakana) {
            bytes += static_cast<char>(unit - kHalfWidthKatakana + kFirstKatakana);
        } else if (unit == kPrivateA0) {
            bytes += '\xA0';
        } else if (unit >= kPrivateFD && unit < kPrivateFD + 3) {
            bytes += static_cast<char>(unit - kPrivateFD + 0xFD);
        } else if (unit >= kFirstPairCharacter && unit < kFirstPairCharacter + kLeadCount * kTrailCount) {
            const unsigned index = unit - kFirstPairCharacter;
            bytes += static_cast<char>(LeadOf(index / kTrailCount));
            bytes += static_cast<char>(TrailOf(index % kTrailCount));
        } else {
            bytes += '?';
        }
    }
}

}  // namespace test_support

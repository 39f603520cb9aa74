// The portable conversions against the system's own, which they stand in for.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/system/text_encoding.h"
#include "classlib/text/utf8.h"
#include "tests/support/stand_in_code_page.h"

namespace {

using namespace std::string_literals;

bool SystemFindsValidUtf8(const std::string& bytes) {
    return bytes.empty() || ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                                  static_cast<int>(bytes.size()), nullptr, 0) > 0;
}

TEST(Utf8, AgreesWithTheSystem) {
    const std::string bytes[] = {
        "",
        "[Window]\r\nTop=1\0\r\n"s,
        "\xE8\xA8\xAD\xE5\xAE\x9A",          // 設定
        "\xF0\x9F\x98\x80",                  // a character above U+FFFF
        "\xEF\xBB\xBF\xEF\xBF\xBF\xC2\x80",  // U+FEFF, U+FFFF, U+0080
        "\xDF\xBF\xE0\xA0\x80\xF4\x8F\xBF\xBF",
        "\xFF",
        "\xC3",                  // cut off
        "\xE6\x97",              // cut off
        "\xC0\xAF",              // overlong
        "\xE0\x9F\xBF",          // overlong
        "\xF0\x8F\xBF\xBF",      // overlong
        "\xED\xA0\x80",          // a surrogate
        "\xED\xBF\xBF",          // a surrogate
        "\xF4\x90\x80\x80",      // past U+10FFFF
        "\xF5\x80\x80\x80",      // no such lead byte
        "\x80",                  // a lone trail byte
        "a\xC3\xA9\xC3",         // good, then cut off
        "\x96\xBC\x91O=\x92l",   // code page 932
        "\xC3\xA9\xE2\x82\xAC",  // é€
    };
    for (const std::string& b : bytes) {
        SCOPED_TRACE(testing::PrintToString(b));
        const bool valid = SystemFindsValidUtf8(b);
        EXPECT_EQ(classlib::IsValidUtf8(b), valid);
        if (valid) {
            EXPECT_EQ(classlib::DecodeUtf8(b), classlib::DecodeCodePage(b, CP_UTF8));
        }
    }
    const std::wstring texts[] = {
        L"",
        L"Top=-40",
        L"設定\u00E9\uFFFF\uFEFF",
        L"\xD83D\xDE00",  // a pair
        L"a\xD800",       // a high half alone at the end
        L"\xDC00z",       // a low half alone
        L"\xDE00\xD83D",  // halves the wrong way round
        L"\x7F\x80\x7FF\x800",
    };
    for (const std::wstring& t : texts) {
        SCOPED_TRACE(testing::PrintToString(t));
        std::string bytes;
        classlib::AppendUtf8(t, bytes);
        EXPECT_EQ(bytes, classlib::EncodeCodePage(t, CP_UTF8));
    }
}

// Each byte before each kind of second byte: the stand-in groups the bytes
// into characters exactly as code page 932 does, and gives the same
// character wherever one of them gives a single-byte one.
TEST(StandInCodePage932, HasTheShapeOfTheRealOne) {
    constexpr UINT kCodePage932 = 932;
    const test_support::StandInCodePage932 standIn;
    const unsigned char seconds[] = {0x00, 0x0A, 0x0D, 0x20, 0x3F, 0x40, 0x5C, 0x5D, 0x7E, 0x7F,
                                     0x80, 0x81, 0x9F, 0xA0, 0xA1, 0xDF, 0xE0, 0xFC, 0xFD, 0xFF};
    for (unsigned first = 0; first < 0x100; ++first) {
        for (const unsigned char second : seconds) {
            const std::string inputs[] = {std::string{static_cast<char>(first)},
                                          std::string{static_cast<char>(first), static_cast<char>(second)}};
            for (const std::string& bytes : inputs) {
                SCOPED_TRACE(testing::PrintToString(bytes));
                const std::wstring real = classlib::DecodeCodePage(bytes, kCodePage932);
                const std::wstring standing = standIn.Decode(bytes);
                ASSERT_EQ(standing.size(), real.size());
                for (std::size_t i = 0; i < real.size(); ++i) {
                    const bool single = real[i] < 0x80 || (real[i] >= 0xFF61 && real[i] <= 0xFF9F);
                    if (single) {
                        EXPECT_EQ(standing[i], real[i]);
                    }
                }
            }
        }
    }
    std::string bytes;
    standIn.Append(standIn.Decode("[\x90\xDD\x92\xE8]\xB1\x80"), bytes);
    EXPECT_EQ(bytes, "[\x90\xDD\x92\xE8]\xB1\x80");
}

}  // namespace

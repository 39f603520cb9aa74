#pragma once
// A portable stand-in for code page 932, for tests that run where the system
// cannot convert it. It has the code page's shape (which bytes lead a pair,
// which may follow as its second byte, which stand alone, and that a lead
// byte swallows whatever byte but NUL follows it) and its single-byte
// characters, but made-up characters for the pairs: whatever depends on how
// bytes group into characters behaves as with the real code page.
#include <string>
#include <string_view>

#include "classlib/text/encoded_lines.h"

namespace test_support {

class StandInCodePage932 final : public classlib::AnsiCodePage {
public:
    std::wstring Decode(std::string_view bytes) const override;
    void Append(std::wstring_view text, std::string& bytes) const override;
};

}  // namespace test_support

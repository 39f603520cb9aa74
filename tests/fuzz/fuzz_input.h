#pragma once
// What every fuzz target shares: its input read as UTF-16 text, and a check
// that stops the run with a message when an invariant breaks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Windows text is UTF-16 code units. Where wchar_t is wider they are stored
// one to a wchar_t, so every unit the code sees lies in 0..0xFFFF as there.
// Little-endian pairs of bytes; an odd last byte is dropped.
inline std::wstring Utf16Units(const std::uint8_t* data, std::size_t size) {
    std::wstring text(size / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return text;
}

inline bool IsUtf16Units(const std::wstring& text) {
    for (const wchar_t c : text)
        if (static_cast<unsigned long>(c) > 0xFFFF) return false;
    return true;
}

// A broken invariant is a finding: libFuzzer keeps the input that made it.
inline void Require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

}  // namespace fuzz

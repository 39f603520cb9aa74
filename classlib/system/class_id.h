#pragma once
// A class id written once as text ("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}",
// the form the registry and package manifests use) and made into a CLSID
// while compiling, so that the two can never disagree.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace classlib {

namespace detail {

constexpr std::uint32_t HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return static_cast<std::uint32_t>(c - L'0');
    if (c >= L'A' && c <= L'F') return static_cast<std::uint32_t>(c - L'A' + 10);
    if (c >= L'a' && c <= L'f') return static_cast<std::uint32_t>(c - L'a' + 10);
    throw "a class id holds hexadecimal digits only";
}

constexpr std::uint32_t HexValue(std::wstring_view text, std::size_t at, std::size_t digits) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 16 + HexDigit(text[at + i]);
    return value;
}

}  // namespace detail

// Fails to compile (in a constant expression) when `text` is not a class id
// in braces.
constexpr CLSID ClassIdFromText(std::wstring_view text) {
    if (text.size() != 38 || text[0] != L'{' || text[37] != L'}' || text[9] != L'-' || text[14] != L'-' ||
        text[19] != L'-' || text[24] != L'-')
        throw "a class id is written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    CLSID id{};
    id.Data1 = detail::HexValue(text, 1, 8);
    id.Data2 = static_cast<unsigned short>(detail::HexValue(text, 10, 4));
    id.Data3 = static_cast<unsigned short>(detail::HexValue(text, 15, 4));
    constexpr std::size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (std::size_t i = 0; i < 8; ++i) id.Data4[i] = static_cast<unsigned char>(detail::HexValue(text, kByteAt[i], 2));
    return id;
}

}  // namespace classlib

#pragma once
// Texts joined while compiling, so that a name built from parts (a registry
// key from a class id) writes each part once and stays a constant.
#include <algorithm>
#include <cstddef>

namespace classlib {

template <std::size_t Size>
struct TJoinedText {
    wchar_t Text[Size] = {};  // null-terminated
};

// The parts, string literals or constant arrays, one after the other.
template <std::size_t... Sizes>
constexpr auto JoinText(const wchar_t (&... parts)[Sizes]) {
    TJoinedText<(Sizes + ...) - sizeof...(Sizes) + 1> joined;
    wchar_t* at = joined.Text;
    ((at = std::copy_n(parts, Sizes - 1, at)), ...);
    return joined;
}

}  // namespace classlib

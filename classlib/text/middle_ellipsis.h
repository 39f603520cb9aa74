#pragma once
// Shortening a line of text in its middle so that it fits a width, keeping
// its start and its end readable (a path: the folder it starts in and the
// name it ends with). The width is measured through a function, so the
// arithmetic needs no font.
#include <functional>
#include <string>
#include <string_view>

namespace classlib {

// The width of a text as it is drawn, in pixels.
using TextWidthFn = std::function<int(std::wstring_view text)>;

// The character that stands for what was left out.
inline constexpr wchar_t kEllipsis = L'\u2026';

// `text` itself when it is at most `maxWidth` wide. Otherwise its start and
// its end with kEllipsis between, keeping as many characters as fit, the
// start one more than the end when they cannot be even; a surrogate pair is
// kept whole or left out whole. Just kEllipsis when nothing more fits.
std::wstring ElideMiddle(std::wstring_view text, int maxWidth, const TextWidthFn& width);

}  // namespace classlib

#pragma once
// UTF-8 to UTF-16 and back, done here rather than by the system so that the
// text layer builds and runs anywhere. Text is UTF-16 code units in wchar_t,
// as on Windows; where wchar_t is wider the units are simply stored in it.
#include <string>
#include <string_view>

namespace classlib {

// Whether the bytes are well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF. NUL is a character like any other.
bool IsValidUtf8(std::string_view bytes);

// The text of bytes that IsValidUtf8 accepts; characters above U+FFFF become
// surrogate pairs. A malformed sequence gives one U+FFFD per byte it spans.
std::wstring DecodeUtf8(std::string_view bytes);

// Appends the text in UTF-8; a surrogate that is not half of a pair becomes U+FFFD.
void AppendUtf8(std::wstring_view text, std::string& bytes);

}  // namespace classlib

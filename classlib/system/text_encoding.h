#pragma once
// Text in the system's code pages, converted by the system.
#include <string>
#include <string_view>

#include "classlib/text/encoded_lines.h"

namespace classlib {

// The ANSI code page of this system (932 on a Japanese one).
const AnsiCodePage& SystemAnsiCodePage();

// Text in a Windows code page (CP_ACP, CP_UTF8...) without any mark, and
// back. What does not convert becomes the code page's replacement character.
// Sizes go to the system as int, so callers keep texts well below 2 GB.
std::wstring DecodeCodePage(std::string_view bytes, unsigned codePage);
std::string EncodeCodePage(std::wstring_view text, unsigned codePage);

}  // namespace classlib

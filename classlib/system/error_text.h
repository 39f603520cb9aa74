#pragma once
// The system's own words for an error code, to put in a message.
#include <windows.h>

#include <string>

namespace classlib {

// The system's description of `error` without a closing full stop (the
// standard display adds its own), or "Error code <n>" in the user's language
// when it has none.
std::wstring SystemErrorText(DWORD error);

}  // namespace classlib

#pragma once
// Comparing names as the file system does: ordinal, without regard to case.
#include <string_view>

namespace classlib {

bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace classlib

#pragma once
// Comparing names as the file system does: ordinal, without regard to case.
#include <string_view>

namespace classlib {

bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b);

// The order that goes with SameTextIgnoringCase, for sorted lookups: two
// names are equal in it exactly when that function says they are the same.
struct LessTextIgnoringCase {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

}  // namespace classlib

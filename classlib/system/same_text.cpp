#include "classlib/system/same_text.h"

#include <windows.h>

namespace classlib {

namespace {

int CompareIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE);
}

}  // namespace

bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b) { return CompareIgnoringCase(a, b) == CSTR_EQUAL; }

bool LessTextIgnoringCase::operator()(std::wstring_view a, std::wstring_view b) const {
    return CompareIgnoringCase(a, b) == CSTR_LESS_THAN;
}

}  // namespace classlib

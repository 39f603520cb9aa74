#include "classlib/system/same_text.h"

#include <windows.h>

#include <algorithm>

namespace classlib {

namespace {

constexpr wchar_t AsciiUpper(wchar_t unit) { return unit >= L'a' && unit <= L'z' ? unit - (L'a' - L'A') : unit; }

// The system folds each unit by its table and orders by the first unit that
// differs, then by length. Units that are alike, and ASCII units, fold the
// same way in every table, so the system is asked only from the first pair of
// differing units outside ASCII: a sorted lookup among many names then costs
// no call into the system per comparison.
int CompareIgnoringCase(std::wstring_view a, std::wstring_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        if (a[i] >= 0x80 || b[i] >= 0x80) {
            const std::wstring_view restA = a.substr(i), restB = b.substr(i);
            return ::CompareStringOrdinal(restA.data(), static_cast<int>(restA.size()), restB.data(),
                                          static_cast<int>(restB.size()), TRUE);
        }
        const wchar_t upperA = AsciiUpper(a[i]), upperB = AsciiUpper(b[i]);
        if (upperA != upperB) return upperA < upperB ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
    }
    if (a.size() == b.size()) return CSTR_EQUAL;
    return a.size() < b.size() ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
}

}  // namespace

bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b) { return CompareIgnoringCase(a, b) == CSTR_EQUAL; }

bool LessTextIgnoringCase::operator()(std::wstring_view a, std::wstring_view b) const {
    return CompareIgnoringCase(a, b) == CSTR_LESS_THAN;
}

}  // namespace classlib

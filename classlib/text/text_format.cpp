/*
 * Copies a pattern in one left-to-right pass, swapping a percent sign and digit for the argument
 * they number.
 */
#include "classlib/text/text_format.h"

namespace classlib {

std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments) {
    std::wstring text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const wchar_t unit = pattern[at];
        if (unit == L'%' && at + 1 < pattern.size() && pattern[at + 1] >= L'1' && pattern[at + 1] <= L'9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - L'1');
            if (index < arguments.size()) {
                // Inserted text is not scanned again, so a %2 inside the first argument stays
                // literal.
                text += arguments.begin()[index];
                ++at;
                continue;
            }
        }
        text += unit;
    }
    return text;
}

}  // namespace classlib

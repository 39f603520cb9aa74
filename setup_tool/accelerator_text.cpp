#include "setup_tool/accelerator_text.h"

namespace setup_tool {

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool IsWholeAccelerator(std::wstring_view text) {
    switch (text.size()) {
        case 0: return true;
        case 1: return !IsHighSurrogate(text[0]) && !IsLowSurrogate(text[0]);
        case 2: return IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
        default: return false;
    }
}

namespace {

// What the field keeps as it is: a whole accelerator, or the first half of
// a pair whose second half is on its way.
bool IsOneCharacter(std::wstring_view text) {
    return IsWholeAccelerator(text) || (text.size() == 1 && IsHighSurrogate(text[0]));
}

// The first whole character; halves of pairs are passed over.
std::wstring FirstCharacter(std::wstring_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const wchar_t unit = text[at];
        if (IsLowSurrogate(unit)) continue;
        if (!IsHighSurrogate(unit)) return std::wstring(1, unit);
        if (at + 1 < text.size() && IsLowSurrogate(text[at + 1])) return std::wstring(text.substr(at, 2));
    }
    return {};
}

}  // namespace

std::wstring OneCharacter(std::wstring_view text, std::size_t caret) {
    if (IsOneCharacter(text)) return std::wstring(text);
    return FirstCharacter(caret < text.size() ? text.substr(caret) : text);
}

}  // namespace setup_tool

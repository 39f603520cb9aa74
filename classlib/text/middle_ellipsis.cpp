#include "classlib/text/middle_ellipsis.h"

namespace classlib {

namespace {

bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `kept` code units of `text`: the first half from its start, the rest from
// its end, with the ellipsis between. A cut that would split a surrogate
// pair moves so that the pair is left out.
std::wstring Shortened(std::wstring_view text, size_t kept) {
    size_t head = (kept + 1) / 2;
    size_t tail = kept - head;
    if (head > 0 && head < text.size() && IsLowSurrogate(text[head])) --head;
    if (tail > 0 && IsLowSurrogate(text[text.size() - tail])) --tail;
    std::wstring line(text.substr(0, head));
    line += kEllipsis;
    line += text.substr(text.size() - tail);
    return line;
}

}  // namespace

std::wstring ElideMiddle(std::wstring_view text, int maxWidth, const TextWidthFn& width) {
    if (width(text) <= maxWidth) return std::wstring(text);
    // The width grows with the characters kept: the most that fit is found
    // by halving, with a measure per step, so a long line costs few.
    size_t fits = 0;               // known to fit (nothing kept always "fits")
    size_t tooMany = text.size();  // known not to fit: the whole text
    while (tooMany - fits > 1) {
        const size_t middle = fits + (tooMany - fits) / 2;
        if (width(Shortened(text, middle)) <= maxWidth)
            fits = middle;
        else
            tooMany = middle;
    }
    return Shortened(text, fits);
}

}  // namespace classlib

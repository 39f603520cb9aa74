#include "classlib/text/middle_ellipsis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using classlib::ElideMiddle;

// One pixel per code unit, and three for the ellipsis and for "W", so that
// the width is not the length.
int Width(std::wstring_view text) {
    int width = 0;
    for (wchar_t unit : text) width += unit == classlib::kEllipsis || unit == L'W' ? 3 : 1;
    return width;
}

TEST(MiddleEllipsis, KeepsTheStartAndTheEndOfWhatDoesNotFit) {
    const std::wstring grin = L"\U0001F600";
    struct Case {
        std::wstring text;
        int maxWidth;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"", 0, L""},
        {L"C:\\a\\name", 9, L"C:\\a\\name"},  // fits exactly
        {L"C:\\a\\name", 8, L"C:\\…me"},      // the start gets the odd one
        {L"C:\\work\\report", 10, L"C:\\w…ort"},
        {L"abcdefghij", 5, L"a…j"},
        {L"abcdefghij", 4, L"a…"},
        {L"abcdefghij", 3, L"…"},
        {L"abcdefghij", 1, L"…"},  // nothing fits: the ellipsis alone
        {L"WWWWabcd", 7, L"W…d"},  // measured, not counted
        // A surrogate pair is kept or left out whole, at either cut.
        {L"a" + grin + L"bcdefgh", 7, L"a…gh"},
        {L"abcdefg" + grin + L"h", 7, L"abc…h"},
    };
    for (const Case& c : cases) {
        const std::wstring shown = ElideMiddle(c.text, c.maxWidth, Width);
        EXPECT_EQ(shown, c.shown) << testing::PrintToString(c.text) << " in " << c.maxWidth;
        if (c.maxWidth >= Width(L"…")) {
            EXPECT_LE(Width(shown), c.maxWidth);
        }
    }
}

TEST(MiddleEllipsis, ALongPathKeepsAsMuchAsFits) {
    const std::wstring target = L"C:\\Users\\someone\\Documents";
    const std::wstring name(2000, L'n');
    const std::wstring path = target + L"\\" + name + L"END";
    const std::wstring shown = ElideMiddle(path, 200, Width);
    EXPECT_EQ(Width(shown), 200);
    EXPECT_EQ(shown.substr(0, target.size()), target);
    EXPECT_EQ(shown.substr(shown.size() - 3), L"END");
}

}  // namespace

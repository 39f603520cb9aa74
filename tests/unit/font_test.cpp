// Fonts: one GDI font for all descriptions of the same values, which a change
// of one of them leaves alone, and the text height measured from it.
#include "classlib/ui/font.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/unique_handle.h"

namespace {

using classlib::TFont;

bool IsLiveFont(HFONT font, const wchar_t* face) {
    LOGFONTW log{};
    return GetObjectW(font, sizeof(log), &log) == sizeof(log) && std::wstring(log.lfFaceName) == face;
}

TEST(Font, SameValuesShareOneFontWhichAChangeOfOneLeavesToTheOthers) {
    TFont form(L"Tahoma", -12, DEFAULT_CHARSET), control;
    int told = 0;
    control.OnChange = [&] { ++told; };
    control.Assign(form);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(control.Handle(), form.Handle());

    control.Assign(form);  // nothing changes: nobody is told
    control.SetHeight(-12);
    EXPECT_EQ(told, 1);

    const HFONT shared = form.Handle();
    control.SetName(L"Courier New");
    EXPECT_EQ(told, 2);
    EXPECT_NE(control.Handle(), shared);
    EXPECT_TRUE(IsLiveFont(control.Handle(), L"Courier New"));
    EXPECT_EQ(form.Handle(), shared);
    EXPECT_TRUE(IsLiveFont(shared, L"Tahoma"));
}

TEST(Font, TextHeightIsTheHeightOfItsFontOnTheScreen) {
    const TFont font(L"Tahoma", -24, DEFAULT_CHARSET);
    const classlib::UniqueHdcScreen screen(GetDC(nullptr));
    const classlib::UniqueGdiSelection selected = classlib::SelectInto(screen.get(), font.Handle());
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(screen.get(), &metrics));
    EXPECT_EQ(font.TextHeight(), metrics.tmHeight);
    EXPECT_EQ(TFont(L"Tahoma", -24, DEFAULT_CHARSET).TextHeight(), metrics.tmHeight);
}

}  // namespace

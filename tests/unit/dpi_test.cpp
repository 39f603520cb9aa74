// Scaling between pixel densities, and the system's measures at a density:
// the test machine's system runs at 96, so its plain answers are the ones at 96.
#include "classlib/system/dpi.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace {

using namespace classlib;

TEST(ScalePixels, ScalesFromTheDesignOrAnyOtherDensityAndRounds) {
    struct Case {
        int pixels, toPPI, fromPPI, expected;
    };
    const Case cases[] = {
        {115, 96, 96, 115}, {115, 144, 96, 173},  // 172.5 rounds up
        {28, 120, 96, 35},  {-12, 192, 96, -24},  // font heights are negative
        {80, 96, 192, 40},  {7, 144, 120, 8},     // between two densities, neither the design one
    };
    for (const Case& c : cases) EXPECT_EQ(ScalePixels(c.pixels, c.toPPI, c.fromPPI), c.expected) << c.pixels;
    EXPECT_EQ(ScalePixels(115, 144), 173);  // from the design density when none is given
}

TEST(SystemMeasures, FollowTheDensityTheWindowIsShownAt) {
    for (int index : {SM_CYBORDER, SM_CXICON, SM_CXSMICON})
        EXPECT_EQ(SystemMetricForPPI(index, 96), GetSystemMetrics(index)) << index;
    // Icons come in a size for each density.
    for (int index : {SM_CXICON, SM_CXSMICON})
        EXPECT_EQ(SystemMetricForPPI(index, 192), 2 * GetSystemMetrics(index)) << index;

    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT plain{0, 0, 200, 100};
    AdjustWindowRectEx(&plain, style, FALSE, 0);
    RECT at96{0, 0, 200, 100};
    AdjustWindowRectForPPI(at96, style, 0, 96);
    EXPECT_TRUE(EqualRect(&at96, &plain));
    RECT at192{0, 0, 200, 100};
    AdjustWindowRectForPPI(at192, style, 0, 192);
    EXPECT_LT(at192.top, plain.top) << "the title bar does not grow";
}

}  // namespace

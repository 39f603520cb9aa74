#include <windows.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <utility>
#include <vector>

#include "desktop_util/placement_math.h"

// Found by argument-dependent lookup, so they live in the types' namespaces.
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace desktop_util {
static void PrintTo(const TWindowBounds& b, std::ostream* os) {
    *os << "{" << b.X << ", " << b.Y << ", " << b.Width << ", " << b.Height << "}";
}
}  // namespace desktop_util

namespace {

using namespace desktop_util;

TEST(TaskbarEdgeFromShellEdge, MapsEveryShellEdge) {
    EXPECT_EQ(TaskbarEdgeFromShellEdge(ABE_TOP), teTop);
    EXPECT_EQ(TaskbarEdgeFromShellEdge(ABE_BOTTOM), teBottom);
    EXPECT_EQ(TaskbarEdgeFromShellEdge(ABE_LEFT), teLeft);
    EXPECT_EQ(TaskbarEdgeFromShellEdge(ABE_RIGHT), teRight);
    EXPECT_EQ(TaskbarEdgeFromShellEdge(4), teNone);
    EXPECT_EQ(TaskbarEdgeFromShellEdge(0xFFFFFFFF), teNone);
}

// An 800 x 600 primary screen with the taskbar at each edge.
TEST(AdjustWorkArea, GivesBackTheTaskbar) {
    struct Case {
        const char* name;
        RECT workArea;
        RECT taskbar;
        TTaskbarEdge edge;
        RECT expected;
    };
    const Case cases[] = {
        {"bottom, 40 high", {0, 0, 800, 560}, {0, 560, 800, 600}, teBottom, {0, 0, 800, 600}},
        {"left, 60 wide", {60, 0, 800, 600}, {0, 0, 60, 600}, teLeft, {0, 0, 800, 600}},
        {"top, 30 high", {0, 30, 800, 600}, {0, 0, 800, 30}, teTop, {0, 0, 800, 600}},
        {"right, 50 wide", {0, 0, 750, 600}, {750, 0, 800, 600}, teRight, {0, 0, 800, 600}},
        {"no taskbar", {0, 0, 800, 560}, {0, 560, 800, 600}, teNone, {0, 0, 800, 560}},
        // A taskbar that hides itself leaves the whole screen as work area; the
        // adjustment still reaches beyond the screen by the taskbar's size.
        {"hidden at the bottom", {0, 0, 800, 600}, {0, 598, 800, 640}, teBottom, {0, 0, 800, 642}},
    };
    for (const Case& c : cases) EXPECT_EQ(AdjustWorkArea(c.workArea, c.taskbar, c.edge), c.expected) << c.name;
}

TEST(PlaceBounds, EveryPlaceOnAnAreaAtTheOrigin) {
    const RECT area{0, 0, 800, 600};
    const TWindowBounds window{50, 60, 400, 200};
    struct Case {
        int place;
        TWindowBounds expected;
    };
    const Case cases[] = {
        {spFullHeight, {50, 0, 400, 600}},
        {spFullWidth, {0, 60, 800, 200}},
        {spTop, {50, 0, 400, 200}},
        {spBottom, {50, 400, 400, 200}},
        {spLeft, {0, 60, 400, 200}},
        {spRight, {400, 60, 400, 200}},
        {spTopLeft, {0, 0, 400, 200}},
        {spTopRight, {400, 0, 400, 200}},
        {spBottomLeft, {0, 400, 400, 200}},
        {spBottomRight, {400, 400, 400, 200}},
        {spCenter, {200, 200, 400, 200}},
        {spTopHalf, {0, 0, 800, 300}},
        {spBottomHalf, {0, 300, 800, 300}},
        {spLeftHalf, {0, 0, 400, 600}},
        {spRightHalf, {400, 0, 400, 600}},
        // Values outside the fifteen places keep the window as it is.
        {-1, window},
        {15, window},
        {1000, window},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBounds(area, window, static_cast<TScreenPlace>(c.place)), c.expected) << "place " << c.place;
}

TEST(PlaceBounds, CentreTruncatesTowardZero) {
    const RECT area{0, 0, 800, 600};
    struct Case {
        TWindowBounds window;
        int x, y;
    };
    const Case cases[] = {
        {{5, 5, 801, 600}, 0, 0},    // -1 div 2 = 0
        {{5, 5, 803, 605}, -1, -2},  // -3 div 2 = -1, -5 div 2 = -2
        {{5, 5, 799, 601}, 0, 0},
        {{5, 5, 1, 1}, 399, 299},
    };
    for (const Case& c : cases) {
        const TWindowBounds placed = PlaceBounds(area, c.window, spCenter);
        EXPECT_EQ(placed.X, c.x) << c.window.Width;
        EXPECT_EQ(placed.Y, c.y) << c.window.Height;
    }
}

// The centre and the halves measure the area from the origin, the other places from its edges.
TEST(PlaceBounds, AreaNotAtTheOrigin) {
    const RECT area{100, 50, 900, 650};
    const TWindowBounds window{1900, 100, 400, 200};  // on a secondary monitor
    EXPECT_EQ(PlaceBounds(area, window, spTopLeft), (TWindowBounds{100, 50, 400, 200}));
    EXPECT_EQ(PlaceBounds(area, window, spBottomRight), (TWindowBounds{500, 450, 400, 200}));
    EXPECT_EQ(PlaceBounds(area, window, spFullHeight), (TWindowBounds{1900, 50, 400, 600}));
    EXPECT_EQ(PlaceBounds(area, window, spCenter), (TWindowBounds{250, 225, 400, 200}));
    EXPECT_EQ(PlaceBounds(area, window, spTopHalf), (TWindowBounds{100, 50, 900, 325}));
    EXPECT_EQ(PlaceBounds(area, window, spRightHalf), (TWindowBounds{450, 50, 450, 600}));
}

// One 800 x 600 monitor; the lookup records the points it is asked about.
// The points are the window's own corner pixels (X + W - 1, Y + H - 1) and its centre.
TEST(IsOffScreenWith, AsksTheFivePointsInOrderUntilOneIsOnAMonitor) {
    using Points = std::vector<std::pair<LONG, LONG>>;
    struct Case {
        const char* name;
        TWindowBounds window;
        bool offScreen;
        Points asked;
    };
    const Case cases[] = {
        {"on a monitor that has gone",
         {1000, 100, 300, 200},
         true,
         {{1000, 100}, {1299, 299}, {1299, 100}, {1000, 299}, {1150, 200}}},
        {"top-left on the monitor, the rest off", {700, 500, 400, 300}, false, {{700, 500}}},
        {"bottom-right on the monitor", {-100, -100, 200, 200}, false, {{-100, -100}, {99, 99}}},
        {"top-right on the monitor", {-100, 500, 101, 300}, false, {{-100, 500}, {0, 799}, {0, 500}}},
        {"bottom-left on the monitor", {700, -100, 200, 150}, false, {{700, -100}, {899, 49}, {899, -100}, {700, 49}}},
        {"only the centre on the monitor",
         {-500, -400, 1400, 1200},
         false,
         {{-500, -400}, {899, 799}, {899, -400}, {-500, 799}, {200, 200}}},
        {"across the monitor with every point outside",
         {-1100, 100, 2000, 101},
         true,
         {{-1100, 100}, {899, 200}, {899, 100}, {-1100, 200}, {-100, 150}}},
        // A right or bottom edge at the monitor's edge shows not one pixel.
        {"wholly left, X + W = 0",
         {-300, 500, 300, 200},
         true,
         {{-300, 500}, {-1, 699}, {-1, 500}, {-300, 699}, {-150, 600}}},
        {"wholly above, Y + H = 0",
         {100, -200, 300, 200},
         true,
         {{100, -200}, {399, -1}, {399, -200}, {100, -1}, {250, -100}}},
        {"one column on the monitor, X + W = 1", {-299, 100, 300, 200}, false, {{-299, 100}, {0, 299}}},
        {"beyond the bottom-right corner",
         {800, 600, 10, 10},
         true,
         {{800, 600}, {809, 609}, {809, 600}, {800, 609}, {805, 605}}},
    };
    for (const Case& c : cases) {
        Points asked;
        const bool offScreen = IsOffScreenWith(c.window, [&](POINT p) {
            asked.emplace_back(p.x, p.y);
            return p.x >= 0 && p.x < 800 && p.y >= 0 && p.y < 600;
        });
        EXPECT_EQ(offScreen, c.offScreen) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

}  // namespace

/*
 * Checks the desktop_util placement functions against real top-level windows on the machine's own
 * desktop. Each test creates a window through MakeWindow, brings it into some state, calls the
 * functions and reads the result back with GetWindowRect. Expected positions are worked out from
 * the live work area, so they follow the screen size and taskbar. The tests share only the window
 * class, which the first MakeWindow call registers.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/unique_handle.h"
#include "desktop_util/screen_placement.h"
#include "tests/support/pump_messages.h"

namespace {

using namespace desktop_util;

constexpr wchar_t kClassName[] = L"ZoltPlacementTestWindow";

// The returned handle owns the window, so it is destroyed when the test's variable goes out of
// scope. The checks are EXPECT because ASSERT macros need a function returning void; after a
// failed creation the caller carries on with an empty handle.
classlib::UniqueHwnd MakeWindow(int x, int y, int width, int height) {
    // The static initialiser runs once per process. Registering the same class name again would
    // fail and return 0.
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        return ::RegisterClassExW(&windowClass);
    }();
    EXPECT_NE(atom, 0);
    classlib::UniqueHwnd window(::CreateWindowExW(0, kClassName, L"placement", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y,
                                                  width, height, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                                                  nullptr));
    EXPECT_TRUE(window);
    return window;
}

RECT RectOf(HWND window) {
    // Zeroed first, so a failed GetWindowRect yields an empty rectangle instead of random values.
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The area the fifteen places use on this machine's primary screen.
RECT AdjustedWorkArea() {
    RECT workArea{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT taskbar{};
    // Must run before AdjustWorkArea, which takes both the edge and the taskbar rectangle. As the
    // library itself computes this area, the tests check positions relative to it, not the area.
    const TTaskbarEdge edge = GetTaskbarEdge(taskbar);
    return AdjustWorkArea(workArea, taskbar, edge);
}

TEST(ScreenPlacementWindow, BoundsOfAWindow) {
    const auto window = MakeWindow(30, 40, 300, 200);
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(GetWindowBounds(window.get(), x, y, width, height));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
}

TEST(ScreenPlacementWindow, WindowOffEveryMonitorIsCentred) {
    const auto window = MakeWindow(-3000, 5000, 300, 200);
    // Confirms the starting condition; if a monitor did cover this spot, the centring checks below
    // would mean nothing.
    ASSERT_TRUE(IsOffScreen(-3000, 5000, 300, 200));
    EnsureWindowOnScreen(window.get());
    const RECT area = AdjustedWorkArea();
    const RECT rect = RectOf(window.get());
    // The formula uses the right and bottom edges: with right 1024 and bottom 768, the window
    // lands at left 362 and top 284.
    EXPECT_EQ(rect.left, (area.right - 300) / 2);
    EXPECT_EQ(rect.top, (area.bottom - 200) / 2);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 200);
}

TEST(ScreenPlacementWindow, WindowPartlyOnScreenStays) {
    const auto window = MakeWindow(900, 700, 400, 300);  // only its top-left corner is on the screen
    const RECT before = RectOf(window.get());
    EnsureWindowOnScreen(window.get());
    EXPECT_TRUE(SameRect(RectOf(window.get()), before));
}

// A window that is not minimised but stands where the system parks minimised
// windows (a hand-edited settings file) has real bounds: it is off screen.
TEST(ScreenPlacementWindow, NotMinimisedWindowAtTheParkedPositionIsCentred) {
    // Created at an ordinary position, then moved. SWP_NOSIZE makes the two zero sizes ignored, so
    // the window stays 300 by 200.
    const auto window = MakeWindow(10, 10, 300, 200);
    ::SetWindowPos(window.get(), nullptr, -32000, -32000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    RECT rect{};
    EXPECT_TRUE(TryGetWindowRect(window.get(), rect));
    EXPECT_EQ(rect.left, -32000);
    EXPECT_EQ(rect.top, -32000);
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(GetWindowBounds(window.get(), x, y, width, height));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);

    EnsureWindowOnScreen(window.get());
    const RECT area = AdjustedWorkArea();
    rect = RectOf(window.get());
    EXPECT_EQ(rect.left, (area.right - 300) / 2);
    EXPECT_EQ(rect.top, (area.bottom - 200) / 2);
}

// A minimised window's rectangle counts as no bounds, wherever the system parks it.
TEST(ScreenPlacementWindow, MinimisedWindowIsLeftAlone) {
    // Starts off screen, so that being minimised is what must keep EnsureWindowOnScreen from
    // moving it.
    const auto window = MakeWindow(-3000, -3000, 300, 200);
    ::ShowWindow(window.get(), SW_MINIMIZE);
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return ::IsIconic(window.get()) != FALSE; }));
    const RECT before = RectOf(window.get());

    RECT rect{};
    EXPECT_FALSE(TryGetWindowRect(window.get(), rect));
    // The rectangle is filled in even though the call returns false, so callers must go by the
    // result.
    EXPECT_TRUE(SameRect(rect, before));
    // Sevens mark the outputs: four of them add up to the 28 checked below.
    int x = 7, y = 7, width = 7, height = 7;
    EXPECT_FALSE(GetWindowBounds(window.get(), x, y, width, height));
    EXPECT_EQ(x + y + width + height, 28);  // outputs untouched

    EnsureWindowOnScreen(window.get());
    PlaceWindow(window.get(), spTopLeft);
    EXPECT_TRUE(::IsIconic(window.get()));
    EXPECT_TRUE(SameRect(RectOf(window.get()), before));
}

TEST(ScreenPlacementWindow, MaximisedWindowIsLeftAloneWhereverItLies) {
    const auto window = MakeWindow(10, 10, 300, 200);
    ::ShowWindow(window.get(), SW_MAXIMIZE);
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return ::IsZoomed(window.get()) != FALSE; }));
    ::SetWindowPos(window.get(), nullptr, -5000, -5000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT before = RectOf(window.get());
    // Proves that the maximised window really moved; otherwise it would still be on screen and
    // staying put would show nothing.
    ASSERT_EQ(before.left, -5000);
    EnsureWindowOnScreen(window.get());
    EXPECT_TRUE(SameRect(RectOf(window.get()), before));
}

TEST(ScreenPlacementWindow, PlaceWindowMovesAndSizes) {
    const auto window = MakeWindow(50, 60, 300, 200);
    const RECT area = AdjustedWorkArea();

    // 99 stands for a value outside the known places; the window must keep its position.
    PlaceWindow(window.get(), static_cast<TScreenPlace>(99));
    RECT rect = RectOf(window.get());
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.top, 60);

    PlaceWindow(window.get(), spBottomRight);
    rect = RectOf(window.get());
    EXPECT_EQ(rect.right, area.right);
    EXPECT_EQ(rect.bottom, area.bottom);

    PlaceWindow(window.get(), spLeftHalf);
    rect = RectOf(window.get());
    EXPECT_EQ(rect.left, area.left);
    EXPECT_EQ(rect.top, area.top);
    // Half of the right edge, rounded down: 1024 gives a width of 512. The height is the full area
    // from top to bottom.
    EXPECT_EQ(rect.right - rect.left, area.right / 2);
    EXPECT_EQ(rect.bottom - rect.top, area.bottom - area.top);
}

TEST(ScreenPlacementWindow, InvalidHandleIsHarmless) {
    // release() gives up ownership, so the explicit DestroyWindow is the only one and the handle
    // value is left stale.
    const HWND gone = MakeWindow(0, 0, 100, 100).release();
    ::DestroyWindow(gone);
    RECT rect{};
    EXPECT_FALSE(TryGetWindowRect(gone, rect));
    int x = 0, y = 0, width = 0, height = 0;
    EXPECT_FALSE(GetWindowBounds(gone, x, y, width, height));
    // These two calls have no result to check; the test passes if they return normally.
    PlaceWindow(gone, spCenter);
    EnsureWindowOnScreen(gone);
}

}  // namespace

/*
 * Checks the search for the next visible window down the Z-order, and the switch into and out of
 * the topmost group, on real windows. They share one plain window class, registered on first use,
 * and belong to UniqueHwnd locals, so children go before their parent.
 */
#include "desktop_util/window_order.h"

#include <gtest/gtest.h>

#include "classlib/system/unique_handle.h"

namespace {

using classlib::UniqueHwnd;
using desktop_util::NextVisibleWindow;

const wchar_t* PlainClass() {
    // A static, because registering the same class name a second time would fail; later calls
    // reuse the first result.
    static const ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ZoltWindowOrderTest";
        return ::RegisterClassW(&wc);
    }();
    EXPECT_NE(atom, 0);
    return L"ZoltWindowOrderTest";
}

UniqueHwnd MakeChild(HWND parent, bool visible) {
    return UniqueHwnd(::CreateWindowExW(0, PlainClass(), L"", WS_CHILD | (visible ? WS_VISIBLE : 0), 0, 0, 10, 10,
                                        parent, nullptr, ::GetModuleHandleW(nullptr), nullptr));
}

TEST(NextVisibleWindow, WalksSiblingsBelowTheStart) {
    // Children lie in the Z-order in creation order, first on top.
    const UniqueHwnd parent(::CreateWindowExW(0, PlainClass(), L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                              nullptr, ::GetModuleHandleW(nullptr), nullptr));
    // The parent is never shown, so IsWindowVisible would be false for every child. The expected
    // results therefore rest on each child's own WS_VISIBLE style.
    ASSERT_TRUE(parent);
    const UniqueHwnd first = MakeChild(parent.get(), true);
    const UniqueHwnd hidden = MakeChild(parent.get(), false);
    const UniqueHwnd visible = MakeChild(parent.get(), true);
    const UniqueHwnd hiddenLast = MakeChild(parent.get(), false);

    EXPECT_EQ(NextVisibleWindow(first.get()), visible.get());   // visible start skipped, hidden passed over
    EXPECT_EQ(NextVisibleWindow(hidden.get()), visible.get());  // hidden start
    EXPECT_EQ(NextVisibleWindow(visible.get()), nullptr);       // only hidden below
    EXPECT_EQ(NextVisibleWindow(hiddenLast.get()), nullptr);    // bottom-most
    EXPECT_EQ(NextVisibleWindow(nullptr), nullptr);
}

TEST(SetTopMost, JoinsAndLeavesTheTopmostGroupKeepingBounds) {
    const UniqueHwnd window(::CreateWindowExW(0, PlainClass(), L"topmost", WS_OVERLAPPEDWINDOW, 40, 50, 200, 120,
                                              nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(window);
    RECT before{};
    ::GetWindowRect(window.get(), &before);
    auto isTopmost = [&] { return (::GetWindowLongW(window.get(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };

    EXPECT_TRUE(desktop_util::SetTopMost(window.get(), true));
    // The window was created hidden, so SetTopMost has shown it as well.
    EXPECT_TRUE(::IsWindowVisible(window.get()));
    EXPECT_TRUE(isTopmost());
    RECT after{};
    ::GetWindowRect(window.get(), &after);
    EXPECT_TRUE(::EqualRect(&before, &after));

    EXPECT_TRUE(desktop_util::SetTopMost(window.get(), false));
    EXPECT_FALSE(isTopmost());

    ::ShowWindow(window.get(), SW_HIDE);
    // The window has already left the topmost group, yet the call must still show it again.
    EXPECT_TRUE(desktop_util::SetTopMost(window.get(), false));
    EXPECT_TRUE(::IsWindowVisible(window.get()));

    // A null window is reported as failure.
    EXPECT_FALSE(desktop_util::SetTopMost(nullptr, true));
}

}  // namespace

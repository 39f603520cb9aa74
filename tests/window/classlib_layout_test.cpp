// The window layer's layout: aligned children laid out once for a batch of
// changes, windows moved only when their place changes, and a form's controls
// given their windows in one pass when the form first shows (a hidden one
// hidden), or at once when a control's handle is asked for before that.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>

#include "classlib/ui/form.h"
#include "classlib/ui/panel.h"

namespace {

using namespace classlib;

// A panel that counts the moves asked of its window.
class CountingPanel : public TPanel {
public:
    using TPanel::TPanel;
    int moves = 0;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_WINDOWPOSCHANGING) ++moves;
        TPanel::WndProc(message);
    }
};

// Two panels stacked at the top of the form.
class StackForm : public TForm {
public:
    using TForm::TForm;
    CountingPanel* Upper = nullptr;
    CountingPanel* Lower = nullptr;

protected:
    void ReadDescription() override {
        SetClientSize(200, 100);
        Upper = Stacked(L"Upper", 0);
        Lower = Stacked(L"Lower", 20);
    }

private:
    CountingPanel* Stacked(const wchar_t* name, int top) {
        auto* panel = NewComponent<CountingPanel>(name);
        panel->SetParent(this);
        panel->SetAlign(alTop);
        panel->SetBounds(0, top, 200, 20);
        return panel;
    }
};

TEST(ClasslibLayout, DisabledAlignmentLaysOutOnceWhenTheLastLockGoes) {
    std::unique_ptr<StackForm> form(CreateForm<StackForm>(nullptr));
    form->Show();
    ASSERT_EQ(form->Lower->Top(), 20);
    form->Lower->moves = 0;
    {
        const TAlignLock outer(*form);
        {
            const TAlignLock inner(*form);
            form->Upper->SetHeight(30);
            form->Upper->SetHeight(40);
        }
        form->Upper->SetHeight(50);
        EXPECT_EQ(form->Lower->Top(), 20) << "laid out while still locked";
    }
    EXPECT_EQ(form->Lower->Top(), 50);
    EXPECT_EQ(form->Lower->moves, 1);
    RECT lower{};
    GetWindowRect(form->Lower->Handle(), &lower);
    MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT*>(&lower), 2);
    EXPECT_EQ(lower.top, 50);

    // A pass that changes nothing moves nothing.
    form->Realign();
    form->Upper->SetHeight(50);
    EXPECT_EQ(form->Lower->moves, 1);
}

}  // namespace

TEST(ClasslibLayout, ControlsGetTheirWindowsWhenTheFormFirstShowsHoweverItIsShown) {
    for (const bool throughSetWindowPos : {false, true}) {
        SCOPED_TRACE(throughSetWindowPos ? "SetWindowPos" : "Show");
        std::unique_ptr<StackForm> form(CreateForm<StackForm>(nullptr));
        form->HandleNeeded();
        EXPECT_FALSE(form->Upper->HandleAllocated());
        if (throughSetWindowPos)
            SetWindowPos(form->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
        else
            form->Show();
        ASSERT_TRUE(form->Lower->HandleAllocated());
        EXPECT_TRUE(IsWindowVisible(form->Lower->Handle()));
        EXPECT_EQ(GetParent(form->Lower->Handle()), form->Handle());
        EXPECT_EQ(form->Lower->Top(), 20);
    }
}

TEST(ClasslibLayout, ControlAskedForItsWindowBeforeTheFormShowsGetsItAtOnce) {
    std::unique_ptr<StackForm> form(CreateForm<StackForm>(nullptr));
    const HWND upper = form->Upper->Handle();
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(GetParent(upper), form->Handle());
    EXPECT_FALSE(form->Lower->HandleAllocated());
    form->Show();
    EXPECT_EQ(form->Upper->Handle(), upper);
    EXPECT_TRUE(form->Lower->HandleAllocated());
}

TEST(ClasslibLayout, HiddenControlHasItsWindowHiddenAndShowsInItsPlace) {
    std::unique_ptr<StackForm> form(CreateForm<StackForm>(nullptr));
    form->Upper->SetVisible(false);
    form->Show();
    ASSERT_TRUE(form->Upper->HandleAllocated());
    EXPECT_FALSE(IsWindowVisible(form->Upper->Handle()));
    EXPECT_EQ(form->Lower->Top(), 0);

    const HWND upper = form->Upper->Handle();
    form->Upper->SetVisible(true);
    EXPECT_EQ(form->Upper->Handle(), upper);
    EXPECT_TRUE(IsWindowVisible(upper));
    EXPECT_EQ(form->Upper->Top(), 0);
    EXPECT_EQ(form->Lower->Top(), 20);
}

TEST(ClasslibLayout, RecreatedControlBringsBackTheWindowsInsideIt) {
    std::unique_ptr<StackForm> form(CreateForm<StackForm>(nullptr));
    auto* inner = new TPanel(form.get());
    inner->SetParent(form->Upper);
    form->Show();
    const HWND before = inner->Handle();
    form->Upper->RecreateWnd();
    ASSERT_TRUE(inner->HandleAllocated());
    EXPECT_NE(inner->Handle(), before);
    EXPECT_EQ(GetParent(inner->Handle()), form->Upper->Handle());
    EXPECT_TRUE(IsWindowVisible(inner->Handle()));
}

#include "folder_tool/explorer/window_behind.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/system/unique_handle.h"
#include "folder_tool/explorer/answer_deadline.h"
#include "tests/support/key_recorder.h"
#include "tests/support/pump_messages.h"

namespace {

using classlib::UniqueHwnd;
using folder_tool::FindExplorerWindow;
using test_support::ReceivedKeys;
using test_support::RecordKeysProc;

// Stand-ins for the shell's windows, registered once per test program.
void RegisterStandIns() {
    static const bool registered = [] {
        for (const wchar_t* name : {L"CabinetWClass", L"ExploreWClass", L"Shell_TrayWnd", L"CabinetWClassX",
                                    L"ConsoleWindowClass", L"ZoltAppWindow"}) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = RecordKeysProc;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.lpszClassName = name;
            if (!::RegisterClassW(&wc)) return false;
        }
        return true;
    }();
    ASSERT_TRUE(registered);
}

// The application's hidden window with a chain of sibling windows below it,
// first on top. Child windows keep the Z-order free of other programs.
class ExplorerSearch : public testing::Test {
protected:
    void SetUp() override {
        RegisterStandIns();
        parent_.reset(::CreateWindowExW(0, L"ZoltAppWindow", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr));
        ASSERT_TRUE(parent_);
        app_ = Add(L"ZoltAppWindow", false);
    }

    HWND Add(const wchar_t* className, bool visible = true) {
        children_.emplace_back(::CreateWindowExW(0, className, L"", WS_CHILD | (visible ? WS_VISIBLE : 0), 0, 0, 10, 10,
                                                 parent_.get(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
        EXPECT_TRUE(children_.back());
        return children_.back().get();
    }

    HWND Find(bool taskbarAlwaysOnTop) {
        return FindExplorerWindow(app_, previous_, [&] {
            ++taskbarAsked_;
            return taskbarAlwaysOnTop;
        });
    }

    // Declared first so that it goes last.
    UniqueHwnd parent_;
    std::vector<UniqueHwnd> children_;
    HWND app_ = nullptr;
    HWND previous_ = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
    int taskbarAsked_ = 0;  // how often the search asked for the taskbar's state
};

TEST_F(ExplorerSearch, ExplorerWindowsDirectlyBelow) {
    for (const wchar_t* className : {L"CabinetWClass", L"ExploreWClass"}) {
        children_.resize(1);  // keep only the app window
        Add(L"ConsoleWindowClass", false);
        const HWND explorer = Add(className);
        EXPECT_EQ(Find(true), explorer);
        EXPECT_EQ(Find(false), explorer);
    }
    EXPECT_EQ(taskbarAsked_, 0);  // no taskbar in front: its state does not matter
}

TEST_F(ExplorerSearch, OtherWindowsAreNotRemembered) {
    Add(L"ConsoleWindowClass");
    Add(L"CabinetWClass");
    EXPECT_EQ(Find(false), previous_);

    children_.resize(1);
    Add(L"CabinetWClassX");  // the whole class name must match
    EXPECT_EQ(Find(false), previous_);

    children_.resize(1);
    EXPECT_EQ(Find(false), previous_);  // nothing visible below
}

TEST_F(ExplorerSearch, TaskbarThatIsNotOnTopIsSteppedOver) {
    Add(L"Shell_TrayWnd");
    Add(L"ConsoleWindowClass", false);
    const HWND explorer = Add(L"CabinetWClass");
    EXPECT_EQ(Find(false), explorer);
    EXPECT_EQ(Find(true), previous_);  // an always-on-top taskbar is not stepped over
    EXPECT_EQ(taskbarAsked_, 2);
}

TEST_F(ExplorerSearch, OnlyExplorerIsTakenFromBehindTheTaskbar) {
    // F5 must not reach a browser or an editor that happens to lie there.
    Add(L"Shell_TrayWnd");
    Add(L"ConsoleWindowClass");
    EXPECT_EQ(Find(false), previous_);

    children_.resize(1);
    Add(L"Shell_TrayWnd");  // nothing behind the taskbar
    EXPECT_EQ(Find(false), previous_);
}

TEST(ExplorerSearchTopLevel, FindsTheWindowRightBelowTheAppWindow) {
    RegisterStandIns();
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const UniqueHwnd explorer(::CreateWindowExW(0, L"CabinetWClass", L"stand-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                                0, 200, 100, nullptr, nullptr, instance, nullptr));
    const UniqueHwnd app(::CreateWindowExW(WS_EX_TOOLWINDOW, L"ZoltAppWindow", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                           nullptr, instance, nullptr));
    ASSERT_TRUE(explorer && app);
    ::SetWindowPos(app.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(explorer.get(), app.get(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(FindExplorerWindow(app.get(), nullptr, [] { return true; }), explorer.get());
}

TEST(PostExplorerRefresh, PostsF5DownThenUp) {
    RegisterStandIns();
    const UniqueHwnd explorer(::CreateWindowExW(0, L"CabinetWClass", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                                nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(explorer);
    ReceivedKeys().clear();
    folder_tool::PostExplorerRefresh(explorer.get());
    ASSERT_TRUE(test_support::PumpMessagesUntil([] { return ReceivedKeys().size() >= 2; }));
    EXPECT_EQ(ReceivedKeys(), test_support::kRefreshKeys);
}

// An Explorer folder window whose thread takes no messages until released.
class StuckFolderWindow {
public:
    StuckFolderWindow() {
        thread_.reset(::CreateThread(nullptr, 0, Run, this, 0, nullptr));
        EXPECT_EQ(::WaitForSingleObject(ready_.get(), 10000), WAIT_OBJECT_0);
    }
    ~StuckFolderWindow() {
        ::SetEvent(release_.get());
        ::WaitForSingleObject(thread_.get(), 10000);
    }
    StuckFolderWindow(const StuckFolderWindow&) = delete;
    StuckFolderWindow& operator=(const StuckFolderWindow&) = delete;

    bool released() const { return ::WaitForSingleObject(release_.get(), 0) == WAIT_OBJECT_0; }

private:
    static DWORD WINAPI Run(void* parameter) {
        auto* self = static_cast<StuckFolderWindow*>(parameter);
        const UniqueHwnd window(::CreateWindowExW(0, L"CabinetWClass", L"stuck", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
        ::SetEvent(self->ready_.get());
        ::WaitForSingleObject(self->release_.get(), 30000);
        return 0;
    }

    classlib::UniqueKernelHandle ready_{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    classlib::UniqueKernelHandle release_{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    classlib::UniqueKernelHandle thread_;
};

TEST(ExplorerWindowsAnswer, OnlyWhenAFolderWindowIsOpenAndEveryOneAnswers) {
    RegisterStandIns();
    EXPECT_FALSE(folder_tool::ExplorerWindowsAnswer(classlib::TDeadline(100)));  // none open

    const UniqueHwnd folder(::CreateWindowExW(0, L"ExploreWClass", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                              nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder_tool::ExplorerWindowsAnswer(classlib::TDeadline(100)));

    const StuckFolderWindow stuck;
    EXPECT_FALSE(folder_tool::ExplorerWindowsAnswer(classlib::TDeadline(100)));
    EXPECT_FALSE(stuck.released());  // the answer came while the thread was still stuck
}

}  // namespace

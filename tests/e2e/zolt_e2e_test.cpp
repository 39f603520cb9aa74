// ZOLT.exe as Explorer starts it: a folder argument, a window that lay
// behind it, keys and clicks from outside, and what is left on disk.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"
#include "tests/support/key_recorder.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_settings.h"
#include "tests/support/zolt_window.h"

namespace {

using namespace test_support;

constexpr DWORD kExitTimeoutMs = 15000;
// OK tries every line before its box shows.
constexpr DWORD kBoxTimeoutMs = 15000;
const wchar_t kOtherClass[] = L"ZoltTestOtherWindow";

// A window of ours made foreground, standing in for the window the user
// started ZOLT from.
classlib::UniqueHwnd MakeForegroundWindow(const wchar_t* className) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordKeysProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    ::RegisterClassW(&wc);  // fails harmlessly when already registered
    classlib::UniqueHwnd window(::CreateWindowExW(0, className, L"stand-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                                  400, 300, nullptr, nullptr, wc.hInstance, nullptr));
    if (!window) return window;
    ::SetForegroundWindow(window.get());
    PumpMessagesUntil([&] { return ::GetForegroundWindow() == window.get(); });
    return window;
}

class Zolt : public testing::Test {
protected:
    void SetUp() override {
        ReceivedKeys().clear();
        target_ = scratch_.Path() + L"\\my folder 新規";
        ASSERT_TRUE(::CreateDirectoryW(target_.c_str(), nullptr));
    }

    // Starts ZOLT.exe with `arguments` and waits until its window is ready.
    ZoltWindow Start(const std::wstring& arguments) {
        process_.emplace(StartProgram(kZoltExe, arguments));
        return ZoltWindowOf(WaitForReadyWindow(*process_));
    }

    // Waits for the program to end, handling what it posts to us meanwhile
    // and everything posted before it ended.
    std::optional<DWORD> WaitForExit() {
        PumpMessagesUntil([&] { return process_->WaitForExit(0).has_value(); }, kExitTimeoutMs);
        PumpMessagesUntil([] { return true; }, 0);
        return process_->WaitForExit(0);
    }

    // Clicks 複数(&M) and reads the window again: the list gets its window
    // when multiple mode is first entered.
    static ZoltWindow SwitchToMultipleMode(const ZoltWindow& zolt) {
        ::SendMessageW(zolt.Button(L"複数(&M)"), BM_CLICK, 0, 0);
        return ZoltWindowOf(zolt.top);
    }

    // Replaces the text the way a paste does: the control reports the change.
    static void Paste(HWND edit, const std::wstring& text) {
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    }

    bool Exists(const std::wstring& below) const { return classlib::DirectoryExists(target_ + L"\\" + below); }

    ScratchFolder scratch_;
    std::wstring target_;
    std::optional<Process> process_;
};

TEST_F(Zolt, EnterCreatesBothLevelsAndRefreshesTheExplorerWindowBehind) {
    const auto explorer = MakeForegroundWindow(L"CabinetWClass");
    ASSERT_TRUE(explorer);
    const ZoltWindow zolt = Start(Quoted(target_));
    ASSERT_NE(zolt.top, nullptr);
    ASSERT_NE(zolt.name, nullptr);
    EXPECT_EQ(WindowText(zolt.path), target_);

    const std::wstring name = L"2024\\report";
    ::SendMessageW(zolt.name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);

    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(Exists(L"2024"));
    EXPECT_TRUE(Exists(L"2024\\report"));
    EXPECT_EQ(ReceivedKeys(), kRefreshKeys);
}

// With name patterns on, one name of two levels of ranges makes every folder
// it stands for, says so first, and the Explorer window behind is refreshed.
TEST_F(Zolt, APatternOfTwoLevelsMakesEveryFolderItStandsFor) {
    const ZoltSettingsFile patternsOn(kPatternsOnSettings);
    ASSERT_TRUE(patternsOn.Written());
    const auto explorer = MakeForegroundWindow(L"CabinetWClass");
    ASSERT_TRUE(explorer);
    const ZoltWindow zolt = Start(Quoted(target_));
    ASSERT_NE(zolt.name, nullptr);
    ASSERT_NE(zolt.items, nullptr) << "no preview line";

    Paste(zolt.name, L"{2025..2026}\\{01..03}");
    EXPECT_EQ(WindowText(zolt.items), L"6 個のフォルダーを作成します: 2025\\01 … 2026\\03");
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);

    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    for (const wchar_t* year : {L"2025", L"2026"}) {
        for (const wchar_t* month : {L"01", L"02", L"03"})
            EXPECT_TRUE(Exists(std::wstring(year) + L"\\" + month)) << year << L"\\" << month;
    }
    EXPECT_FALSE(Exists(L"{2025..2026}"));
    EXPECT_EQ(ReceivedKeys(), kRefreshKeys);
}

TEST_F(Zolt, AnotherKindOfWindowBehindGetsNothing) {
    const auto other = MakeForegroundWindow(kOtherClass);
    ASSERT_TRUE(other);
    const ZoltWindow zolt = Start(Quoted(target_));
    ASSERT_NE(zolt.name, nullptr);

    const std::wstring name = L"new";
    ::SendMessageW(zolt.name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);

    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(Exists(L"new"));
    EXPECT_TRUE(ReceivedKeys().empty());
}

TEST_F(Zolt, MultipleModeReportsTheFolderThatCannotBeMadeAndMakesTheOthers) {
    const auto explorer = MakeForegroundWindow(L"CabinetWClass");
    ASSERT_TRUE(explorer);
    const ZoltWindow zolt = SwitchToMultipleMode(Start(Quoted(target_)));
    ASSERT_NE(zolt.list, nullptr);
    ASSERT_TRUE(::IsWindowVisible(zolt.list));
    Paste(zolt.list, L"x\r\ny\r\nbad\"name");
    // Alt+L presses OK in multiple mode; the box it opens is modal, so post.
    ::PostMessageW(zolt.list, WM_SYSCHAR, L'l', 0);

    const HWND box = WaitForMessageBox(process_->Id(), kProgramStartMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), L"ZOLT");
    EXPECT_EQ(MessageBoxText(box), target_ + L"\\bad\"name\r\n作成できません。");
    // Centred in the work area of the (only) monitor.
    RECT boxRect{}, work{};
    ::GetWindowRect(box, &boxRect);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR(boxRect.left + boxRect.right, work.left + work.right, 2);
    EXPECT_NEAR(boxRect.top + boxRect.bottom, work.top + work.bottom, 2);
    DismissMessageBox(box);

    // A second box would keep the program from ending.
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(Exists(L"x"));
    EXPECT_TRUE(Exists(L"y"));
    EXPECT_EQ(ReceivedKeys(), kRefreshKeys);
}

TEST_F(Zolt, EveryFailureOfAListComesInOneBoxAfterTheLastLine) {
    const auto explorer = MakeForegroundWindow(L"CabinetWClass");
    ASSERT_TRUE(explorer);
    const ZoltWindow single = Start(Quoted(target_));

    // 25 lines that cannot be made between two that can.
    std::wstring list = L"first\r\n";
    std::wstring expected;
    for (int i = 1; i <= 25; ++i) {
        const std::wstring name = L"bad\"" + std::to_wstring(i);
        list += name + L"\r\n";
        if (i <= 20) expected += target_ + L"\\" + name + L"\r\n";
    }
    list += L"last";
    expected += L"ほか 5 件\r\n作成できません。";

    const ZoltWindow zolt = SwitchToMultipleMode(single);
    ASSERT_NE(zolt.list, nullptr);
    Paste(zolt.list, list);
    ::PostMessageW(zolt.list, WM_SYSCHAR, L'l', 0);

    const HWND box = WaitForMessageBox(process_->Id(), kBoxTimeoutMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), L"ZOLT");
    EXPECT_EQ(MessageBoxText(box), expected);
    EXPECT_TRUE(Exists(L"last"));  // every line was tried before the box
    DismissMessageBox(box);

    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(Exists(L"first"));
    EXPECT_EQ(ReceivedKeys(), kRefreshKeys);
}

TEST_F(Zolt, CloseAndClickDuringOkWaitUntilItHasReported) {
    const ZoltWindow zolt = SwitchToMultipleMode(Start(Quoted(target_)));
    ASSERT_NE(zolt.list, nullptr);
    Paste(zolt.list, L"x\r\nbad\"name");
    const HWND ok = zolt.Button(L"OK(&L)");
    ASSERT_NE(ok, nullptr);
    ::PostMessageW(ok, BM_CLICK, 0, 0);
    const HWND box = WaitForMessageBox(process_->Id(), kBoxTimeoutMs);
    ASSERT_NE(box, nullptr);

    // End task asks the window to close; automation clicks OK again. Both
    // are handled while the box is up and must leave it there, alone.
    DWORD_PTR result = 0;
    EXPECT_NE(::SendMessageTimeoutW(zolt.top, WM_CLOSE, 0, 0, SMTO_NORMAL, kExitTimeoutMs, &result), 0);
    EXPECT_NE(::SendMessageTimeoutW(ok, BM_CLICK, 0, 0, SMTO_NORMAL, kExitTimeoutMs, &result), 0);
    EXPECT_TRUE(::IsWindowVisible(box));
    EXPECT_EQ(FindTopWindow(process_->Id(), L"#32770"), box);
    EXPECT_TRUE(::IsWindowVisible(zolt.top));

    DismissMessageBox(box);
    // A second box would keep the program from ending.
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(Exists(L"x"));
}

// OK judges the name again when it runs, however it is pressed: a target
// removed after OK was enabled is not made again.
TEST_F(Zolt, TargetGoneBeforeOkIsNotMadeAgain) {
    const ZoltWindow zolt = Start(Quoted(target_));
    ASSERT_NE(zolt.name, nullptr);
    const std::wstring name = L"new";
    ::SendMessageW(zolt.name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    const HWND ok = zolt.Button(L"OK[ENTER]");
    ASSERT_TRUE(::IsWindowEnabled(ok));

    ASSERT_TRUE(::RemoveDirectoryW(target_.c_str()));
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !::IsWindowEnabled(ok); }));
    // Nor does a click on the disabled button from here.
    DWORD_PTR result = 0;
    EXPECT_NE(::SendMessageTimeoutW(ok, BM_CLICK, 0, 0, SMTO_NORMAL, kExitTimeoutMs, &result), 0);
    EXPECT_TRUE(::IsWindowVisible(zolt.top));
    EXPECT_EQ(FindTopWindow(process_->Id(), L"#32770"), nullptr);
    EXPECT_FALSE(classlib::DirectoryExists(target_));

    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_FALSE(classlib::DirectoryExists(target_));
}

TEST_F(Zolt, PathLineShowsTheFirstArgumentAsGiven) {
    struct Case {
        const char* what;
        std::wstring arguments;
        std::wstring shown;
    };
    const Case cases[] = {
        {"no argument", L"", L""},
        {"quoted drive root", L"\"C:\\\"", L"C:\\"},
        {"two arguments", Quoted(target_) + L" " + Quoted(scratch_.Path()), target_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoltWindow zolt = Start(c.arguments);
        ASSERT_NE(zolt.path, nullptr);
        EXPECT_EQ(WindowText(zolt.path), c.shown);
        ::PostMessageW(zolt.top, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    }
}

}  // namespace

// ZOLT.exe and its settings file across runs: the window comes back where it
// was closed, and a file held by another program is reported without keeping
// the program from starting or ending.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"
#include "desktop_util/app_data_folder.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_window.h"

namespace {

using namespace test_support;

constexpr DWORD kExitMs = 10000;

RECT RectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

// The program's real settings file is shared with the other end-to-end tests:
// each test starts without one and puts the old one back afterwards.
class SettingsEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring appData = desktop_util::GetSpecialFolderPath(desktop_util::sfAppData);
        ASSERT_FALSE(appData.empty());
        ::CreateDirectoryW((appData + L"\\Ortavel").c_str(), nullptr);
        ::CreateDirectoryW((appData + L"\\Ortavel\\ZOLT").c_str(), nullptr);
        settings_ = appData + L"\\Ortavel\\ZOLT\\ZOLT.ini";
        saved_ = ReadFileBytes(settings_);
        ::DeleteFileW(settings_.c_str());
    }

    void TearDown() override {
        if (saved_)
            EXPECT_TRUE(WriteFileBytes(settings_, *saved_));
        else
            ::DeleteFileW(settings_.c_str());
    }

    Process StartZolt() const { return StartProgram(kZoltExe, Quoted(scratch_.Path())); }

    // Esc in the name field, as a user presses it.
    static void PressEscape(HWND mainWindow) {
        const HWND field = ZoltWindowOf(mainWindow).name;
        ASSERT_NE(field, nullptr);
        ::PostMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0);
    }

    classlib::UniqueFile HoldSettings() const { return HoldExclusively(settings_); }

    // Waits for ZOLT's error box, checks that it names the settings file and
    // presses its OK button.
    void ExpectErrorBoxAndDismiss(const Process& zolt) const {
        const HWND box = WaitForMessageBox(zolt.Id(), kProgramStartMs);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(WindowText(box), L"ZOLT");
        const std::wstring text = MessageBoxText(box);
        EXPECT_NE(text.find(settings_), std::wstring::npos) << text.c_str();
        DismissMessageBox(box);
    }

    ScratchFolder scratch_;
    std::wstring settings_;
    std::optional<std::string> saved_;
};

TEST_F(SettingsEndToEnd, WindowComesBackWhereItWasClosed) {
    {
        Process zolt = StartZolt();
        const HWND window = WaitForReadyWindow(zolt);
        ASSERT_NE(window, nullptr);
        const RECT first = RectOf(window);
        EXPECT_EQ(first.left, 376);
        EXPECT_EQ(first.top, 186);
        ::SetWindowPos(window, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PressEscape(window);
        EXPECT_EQ(zolt.WaitForExit(kExitMs), std::optional<DWORD>(0));
    }
    EXPECT_EQ(ReadFileBytes(settings_),
              std::optional<std::string>("[Window]\r\nTop=120\r\nLeft=150\r\nMostTop=0\r\n\r\n"));

    Process zolt = StartZolt();
    const HWND window = WaitForReadyWindow(zolt);
    ASSERT_NE(window, nullptr);
    const RECT again = RectOf(window);
    EXPECT_EQ(again.left, 150);
    EXPECT_EQ(again.top, 120);
    PressEscape(window);
    EXPECT_EQ(zolt.WaitForExit(kExitMs), std::optional<DWORD>(0));
}

TEST_F(SettingsEndToEnd, FileHeldAtCloseIsReportedAndTheProgramStillEnds) {
    const std::string stored = "[Window]\r\nTop=140\r\nLeft=160\r\nMostTop=0\r\n";
    ASSERT_TRUE(WriteFileBytes(settings_, stored));
    Process zolt = StartZolt();
    const HWND window = WaitForReadyWindow(zolt);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RectOf(window).left, 160);
    {
        const classlib::UniqueFile held = HoldSettings();
        ASSERT_TRUE(held);
        PressEscape(window);
        ExpectErrorBoxAndDismiss(zolt);
        EXPECT_EQ(zolt.WaitForExit(kExitMs), std::optional<DWORD>(0));
    }
    EXPECT_EQ(ReadFileBytes(settings_), std::optional<std::string>(stored));
}

TEST_F(SettingsEndToEnd, FileHeldAtStartIsReportedAndTheWindowStillOpens) {
    ASSERT_TRUE(WriteFileBytes(settings_, "[Other]\r\nA=1\r\n[Window]\r\nTop=140\r\nLeft=160\r\nMostTop=0\r\n"));
    std::optional<Process> zolt;
    {
        const classlib::UniqueFile held = HoldSettings();
        ASSERT_TRUE(held);
        zolt.emplace(StartZolt());
        ExpectErrorBoxAndDismiss(*zolt);
    }
    const HWND window = WaitForReadyWindow(*zolt);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RectOf(window).left, 376);
    EXPECT_EQ(WindowText(ZoltWindowOf(window).path), scratch_.Path());  // the rest of the set-up ran
    PressEscape(window);
    EXPECT_EQ(zolt->WaitForExit(kExitMs), std::optional<DWORD>(0));
    EXPECT_EQ(ReadFileBytes(settings_),
              std::optional<std::string>("[Other]\r\nA=1\r\n\r\n[Window]\r\nTop=186\r\nLeft=376\r\nMostTop=0\r\n\r\n"));
}

// Windows asks every program whether the session may end, and a program
// that says no is named to the user as the one holding up the sign-out.
// ZOLT always agrees, even with OK's box up, and keeps its settings when the
// session really ends, once.
TEST_F(SettingsEndToEnd, SignOutIsNeverRefusedAndTheSettingsAreWrittenOnce) {
    const std::string stored = "[Window]\r\nTop=140\r\nLeft=160\r\nMostTop=0\r\n";
    ASSERT_TRUE(WriteFileBytes(settings_, stored));
    Process zolt = StartZolt();
    const HWND window = WaitForReadyWindow(zolt);
    ASSERT_NE(window, nullptr);
    ::SetWindowPos(window, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const auto ask = [&](UINT message, WPARAM endsNow) {
        DWORD_PTR answer = 0;
        EXPECT_NE(::SendMessageTimeoutW(window, message, endsNow, ENDSESSION_LOGOFF, SMTO_NORMAL, kExitMs, &answer), 0);
        return answer;
    };

    // Another program refused: the session goes on and nothing is written.
    EXPECT_EQ(ask(WM_QUERYENDSESSION, 0), static_cast<DWORD_PTR>(TRUE));
    ask(WM_ENDSESSION, FALSE);
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(ReadFileBytes(settings_), std::optional<std::string>(stored));

    // OK with a line that cannot be made: its box waits for the user.
    ::SendMessageW(ZoltWindowOf(window).Button(L"複数(&M)"), BM_CLICK, 0, 0);
    const HWND list = ZoltWindowOf(window).list;
    ASSERT_NE(list, nullptr);
    const std::wstring names = L"x\r\nbad\"name";
    ::SendMessageW(list, EM_SETSEL, 0, -1);
    ::SendMessageW(list, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(names.c_str()));
    ::PostMessageW(ZoltWindowOf(window).Button(L"OK(&L)"), BM_CLICK, 0, 0);
    ASSERT_NE(WaitForMessageBox(zolt.Id(), kProgramStartMs), nullptr);

    EXPECT_EQ(ask(WM_QUERYENDSESSION, 0), static_cast<DWORD_PTR>(TRUE));
    ask(WM_ENDSESSION, TRUE);
    EXPECT_EQ(ReadFileBytes(settings_),
              std::optional<std::string>("[Window]\r\nTop=120\r\nLeft=150\r\nMostTop=0\r\n\r\n"));
    // A second write would find the file held and say so in a box of its
    // own, and the program would not end.
    const classlib::UniqueFile held = HoldSettings();
    ASSERT_TRUE(held);
    EXPECT_EQ(zolt.WaitForExit(kExitMs), std::optional<DWORD>(0));
    EXPECT_TRUE(classlib::DirectoryExists(scratch_.Path() + L"\\x"));
}

}  // namespace

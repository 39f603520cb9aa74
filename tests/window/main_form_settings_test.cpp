// The main window and its settings file: where the window opens, what a close
// writes back, and what happens when another program holds the file.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classlib/system/param_str.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "desktop_util/placement_math.h"
#include "desktop_util/screen_placement.h"
#include "folder_tool/window/main_form.h"
#include "tests/support/file_bytes.h"

namespace {

using folder_tool::TMainForm;

enum class Encoding { Utf8Bom, Utf8NoMark, Utf16Bom };

std::string Encode(const std::wstring& text, Encoding encoding) {
    if (encoding == Encoding::Utf16Bom) {
        std::string bytes = "\xFF\xFE";
        for (wchar_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>((c >> 8) & 0xFF);
        }
        return bytes;
    }
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return encoding == Encoding::Utf8Bom ? "\xEF\xBB\xBF" + bytes : bytes;
}

RECT RectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

bool IsTopmost(HWND window) { return (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Moves a window the way a user's drag does: the window changes, not the object.
void MoveTo(HWND window, int left, int top) {
    ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class MainWindowSettings : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A settings folder of its own keeps the program's real file out of reach.
        ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT settings tests", false));
    }

    void SetUp() override {
        RemoveSettings();
        classlib::Application().OnException = [this](classlib::TObject*, const std::wstring& message) {
            errors_.push_back(message);
        };
    }

    void TearDown() override {
        form_.reset();
        classlib::Application().OnException = nullptr;
        RemoveSettings();
    }

    // Also a read-only file, or a folder in its place that a failed test left.
    static void RemoveSettings() {
        ::SetFileAttributesW(SettingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(SettingsPath().c_str());
        ::RemoveDirectoryW(SettingsPath().c_str());
    }

    static std::wstring SettingsPath() { return desktop_util::AppDataDir + L"ZOLT.ini"; }

    static void WriteSettings(const std::string& bytes) {
        ASSERT_TRUE(test_support::WriteFileBytes(SettingsPath(), bytes));
    }

    // The file's bytes, or nothing when it is missing.
    static std::optional<std::string> ReadSettings() { return test_support::ReadFileBytes(SettingsPath()); }

    // Opens the file the way another program that shares nothing does.
    static classlib::UniqueFile HoldSettings() { return test_support::HoldExclusively(SettingsPath()); }

    void Open() {
        form_.reset(classlib::CreateForm<TMainForm>(nullptr, folder_tool::ParseProgramStart(classlib::ParamStr(1))));
        form_->Show();
    }
    HWND Window() const { return form_->Handle(); }
    bool WindowShown() const { return ::IsWindowVisible(Window()) != FALSE; }

    std::vector<std::wstring> errors_;
    std::unique_ptr<TMainForm> form_;
};

TEST_F(MainWindowSettings, FirstRunOpensAtTheDesignPlaceAndCloseWritesFiveLines) {
    Open();
    EXPECT_TRUE(errors_.empty());
    const RECT rect = RectOf(Window());
    EXPECT_EQ(rect.left, 376);
    EXPECT_EQ(rect.top, 186);
    EXPECT_FALSE(IsTopmost(Window()));
    EXPECT_FALSE(form_->PPMostTop->Checked());

    form_->Close();
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(ReadSettings(), std::optional<std::string>("[Window]\r\nTop=186\r\nLeft=376\r\nMostTop=0\r\n\r\n"));
}

TEST_F(MainWindowSettings, StoredValuesPlaceTheWindow) {
    struct Case {
        const char* file;
        int left;
        int top;
        bool topmost;
    };
    const Case cases[] = {
        {"[Window]\r\nTop=abc\r\nLeft=500\r\n", 500, 186, false},  // non-numeric: the design top
        {"[Window]\r\nMostTop=1\r\n", 376, 186, true},
        {"[window]\nTOP=$64\nleft=120\nMostTop=7\n", 120, 100, true},  // any case, hexadecimal, any non-zero
        {"[Window]\r\nTop=\r\nLeft=99999999999\r\nMostTop=0\r\n", 376, 186, false},  // empty, out of range
        {"[Other]\r\nTop=10\r\nLeft=10\r\nMostTop=1\r\n", 376, 186, false},          // another section's keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteSettings(c.file);
        Open();
        const RECT rect = RectOf(Window());
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_EQ(IsTopmost(Window()), c.topmost);
        EXPECT_EQ(form_->PPMostTop->Checked(), c.topmost);
        form_.reset();
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(MainWindowSettings, TopmostFromTheFileIsWrittenBackAndTheItemTurnsItOff) {
    WriteSettings("[Window]\r\nTop=200\r\nLeft=300\r\nMostTop=1\r\n");
    Open();
    ASSERT_TRUE(IsTopmost(Window()));
    form_->Close();
    EXPECT_EQ(ReadSettings(), std::optional<std::string>("[Window]\r\nTop=200\r\nLeft=300\r\nMostTop=1\r\n\r\n"));

    Open();
    form_->PPMostTop->Click();
    EXPECT_FALSE(IsTopmost(Window()));
    form_->Close();
    EXPECT_EQ(ReadSettings(), std::optional<std::string>("[Window]\r\nTop=200\r\nLeft=300\r\nMostTop=0\r\n\r\n"));
}

// The centred place is what the next close writes back, so the window is
// never lost for good: also not from the position where minimised windows park.
TEST_F(MainWindowSettings, PositionOffEveryMonitorIsCentredAndStoredSo) {
    for (const char* file : {"[Window]\r\nTop=186\r\nLeft=5000\r\n", "[Window]\r\nTop=-32000\r\nLeft=-32000\r\n"}) {
        SCOPED_TRACE(file);
        WriteSettings(file);
        Open();
        const RECT rect = RectOf(Window());
        const int width = rect.right - rect.left;
        RECT workArea{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
        RECT taskbar{};
        const desktop_util::TTaskbarEdge edge = desktop_util::GetTaskbarEdge(taskbar);
        const RECT area = desktop_util::AdjustWorkArea(workArea, taskbar, edge);
        EXPECT_EQ(rect.left, (area.right - width) / 2);
        EXPECT_FALSE(desktop_util::IsOffScreen(rect.left, rect.top, width, rect.bottom - rect.top));

        form_->Close();
        EXPECT_EQ(ReadSettings(),
                  std::optional<std::string>("[Window]\r\nTop=" + std::to_string(rect.top) +
                                             "\r\nLeft=" + std::to_string(rect.left) + "\r\nMostTop=0\r\n\r\n"));
        form_.reset();
    }
    EXPECT_TRUE(errors_.empty());
}

// Another program's sections, comments, a key of our own section that we do
// not know and no line break at the end: after a move and a close, only our
// three keys have changed, in the file's own encoding.
TEST_F(MainWindowSettings, CloseKeepsWhatElseTheFileHolds) {
    const std::wstring before =
        L"; written by hand\r\n"
        L"[Other]\r\nName=日本語の値\r\n\r\n"
        L"[Window]\r\nLeft=100\r\nExtra=keep me\r\nTop=120\r\n"
        L"[Z]\r\nB=2";
    const std::wstring after =
        L"[Other]\r\nName=日本語の値\r\n\r\n"
        L"[Window]\r\nLeft=300\r\nExtra=keep me\r\nTop=200\r\nMostTop=0\r\n\r\n"
        L"[Z]\r\nB=2\r\n\r\n";
    for (Encoding encoding : {Encoding::Utf8Bom, Encoding::Utf8NoMark, Encoding::Utf16Bom}) {
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(encoding)));
        WriteSettings(Encode(before, encoding));
        Open();
        const RECT rect = RectOf(Window());
        EXPECT_EQ(rect.left, 100);
        EXPECT_EQ(rect.top, 120);
        MoveTo(Window(), 300, 200);
        form_->Close();
        EXPECT_EQ(ReadSettings(), std::optional<std::string>(Encode(after, encoding)));
        form_.reset();
    }
    EXPECT_TRUE(errors_.empty());
}

// A file that cannot be read is reported once; the window still gets its
// whole set-up at the design place, and a later close that can read the file
// keeps what it holds.
TEST_F(MainWindowSettings, UnreadableFileIsReportedOnceAndTheWindowIsStillSetUp) {
    WriteSettings("[Other]\r\nA=1\r\n[Window]\r\nTop=300\r\nLeft=300\r\nMostTop=1\r\n");
    {
        const classlib::UniqueFile held = HoldSettings();
        ASSERT_TRUE(held);
        Open();
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(SettingsPath()), std::wstring::npos) << errors_[0].c_str();

    const RECT rect = RectOf(Window());
    EXPECT_EQ(rect.left, 376);
    EXPECT_EQ(rect.top, 186);
    EXPECT_FALSE(IsTopmost(Window()));
    EXPECT_EQ(form_->BtnMany->Caption(), L"複数(&M)");
    EXPECT_GT(form_->MHeight, 0);
    EXPECT_EQ(rect.bottom - rect.top, form_->MHeight);

    form_->Close();
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(ReadSettings(),
              std::optional<std::string>("[Other]\r\nA=1\r\n\r\n[Window]\r\nTop=186\r\nLeft=376\r\nMostTop=0\r\n\r\n"));
}

TEST_F(MainWindowSettings, UnwritableFileAtCloseIsReportedOnceAndTheCloseGoesOn) {
    const std::string stored = "[Window]\r\nTop=200\r\nLeft=300\r\nMostTop=0\r\n";
    WriteSettings(stored);
    Open();
    MoveTo(Window(), 310, 210);
    {
        const classlib::UniqueFile held = HoldSettings();
        ASSERT_TRUE(held);
        form_->Close();
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(SettingsPath()), std::wstring::npos) << errors_[0].c_str();
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(ReadSettings(), std::optional<std::string>(stored));
}

// Signing out must not wait for a box: a write that fails while the session
// ends is not shown, and the program still ends with the file as it was.
TEST_F(MainWindowSettings, FailedWriteAtSessionEndShowsNoBox) {
    const std::string stored = "[Window]\r\nTop=200\r\nLeft=300\r\nMostTop=0\r\n";
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only file" : "file held by another program");
        WriteSettings(stored);
        Open();
        MoveTo(Window(), 310, 210);
        {
            classlib::UniqueFile held;
            if (readOnly)
                ASSERT_TRUE(::SetFileAttributesW(SettingsPath().c_str(), FILE_ATTRIBUTE_READONLY));
            else
                held = HoldSettings();
            ::SendMessageW(Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        }
        EXPECT_TRUE(errors_.empty());
        EXPECT_TRUE(classlib::Application().Terminated());
        EXPECT_EQ(ReadSettings(), std::optional<std::string>(stored));
        // The session end asked the test's own loop to end.
        MSG quit;
        ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        RemoveSettings();
        form_.reset();
    }
}

// A fault of the settings file is shown once in a run: the close that meets
// the fault of the start again says nothing, while a new fault is shown.
TEST_F(MainWindowSettings, SameSettingsFaultIsShownOncePerRun) {
    struct Case {
        const char* what;
        void (*atStart)();
        void (*beforeClose)();
        std::size_t boxes;
    };
    const auto folderInTheWay = [] { ASSERT_TRUE(::CreateDirectoryW(SettingsPath().c_str(), nullptr)); };
    const auto nothing = [] {};
    const Case cases[] = {
        {"a folder named ZOLT.ini", folderInTheWay, nothing, 1},
        {"a file over 16 MB", [] { WriteSettings(std::string(16 * 1024 * 1024 + 1, 'x')); }, nothing, 1},
        {"a folder at the start, a read-only file at the close", folderInTheWay,
         [] {
             ASSERT_TRUE(::RemoveDirectoryW(SettingsPath().c_str()));
             WriteSettings("[Window]\r\nTop=1\r\n");
             ASSERT_TRUE(::SetFileAttributesW(SettingsPath().c_str(), FILE_ATTRIBUTE_READONLY));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors_.clear();
        c.atStart();
        Open();
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(SettingsPath()), std::wstring::npos) << errors_[0].c_str();
        c.beforeClose();
        form_->Close();
        EXPECT_FALSE(WindowShown());
        ASSERT_EQ(errors_.size(), c.boxes);
        if (c.boxes == 2) {
            EXPECT_NE(errors_[1], errors_[0]);
        }
        form_.reset();
        RemoveSettings();
    }
}

}  // namespace

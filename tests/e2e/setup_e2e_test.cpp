// Setup_ZOLT.exe worked from outside, then the verb it writes used the way
// Explorer uses it, against the test prefix's real HKEY_CLASSES_ROOT.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "setup_tool/context_menu.h"
#include "tests/support/process.h"
#include "tests/support/registry_value.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_driver.h"

namespace {

using namespace test_support;

constexpr DWORD kStartTimeoutMs = 15000;
constexpr DWORD kExitTimeoutMs = 15000;
constexpr wchar_t kDirectoryVerb[] = L"Directory\\Shell\\ZOLT";
constexpr wchar_t kDirectoryCommand[] = L"Directory\\Shell\\ZOLT\\command";
constexpr wchar_t kDriveVerb[] = L"Drive\\Shell\\ZOLT";
constexpr wchar_t kDriveCommand[] = L"Drive\\Shell\\ZOLT\\command";

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring SetupExePath() { return BinDir() + L"\\Setup_ZOLT.exe"; }

// The setup program's window and its controls, told apart by kind and caption.
struct SetupWindow {
    HWND top = nullptr;
    HWND reg = nullptr;
    HWND unreg = nullptr;
    HWND letter = nullptr;
};

SetupWindow FindSetupWindow(const Process& setup) {
    SetupWindow window;
    window.top = WaitForTopWindow(setup.Id(), L"ClasslibForm", kStartTimeoutMs);
    if (window.top == nullptr) return window;
    ::WaitForInputIdle(setup.Handle(), kStartTimeoutMs);
    for (HWND child : ChildWindows(window.top)) {
        const std::wstring kind = ClassNameOf(child);
        if (kind == L"ClasslibEdit") window.letter = child;
        if (kind != L"ClasslibButton") continue;
        const std::wstring caption = WindowText(child);
        if (caption == L"レジストリに登録") window.reg = child;
        if (caption == L"レジストリから削除") window.unreg = child;
    }
    return window;
}

// The path line of ZOLT's window: its read-only edit.
HWND PathLineOf(HWND zolt) {
    for (HWND child : ChildWindows(zolt)) {
        if (ClassNameOf(child) == L"ClasslibEdit" &&
            (static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE)) & ES_READONLY)) {
            return child;
        }
    }
    return nullptr;
}

// What Explorer does with the verb: the folder's path in place of %1.
std::wstring CommandFor(const std::wstring& command, const std::wstring& folder) {
    std::wstring line = command;
    const std::size_t placeholder = line.find(L"%1");
    if (placeholder != std::wstring::npos) line.replace(placeholder, 2, folder);
    return line;
}

struct VerbValues {
    std::optional<std::wstring> directoryMenu, directoryCommand, driveMenu, driveCommand;
    bool operator==(const VerbValues&) const = default;
};

VerbValues ReadVerb() {
    return {ClassesRootDefault(kDirectoryVerb), ClassesRootDefault(kDirectoryCommand), ClassesRootDefault(kDriveVerb),
            ClassesRootDefault(kDriveCommand)};
}

class SetupProgram : public testing::Test {
protected:
    void SetUp() override { setup_tool::UnregisterContextMenu(); }
    void TearDown() override { setup_tool::UnregisterContextMenu(); }
};

TEST_F(SetupProgram, RegistersTheLetterAndExplorerStartsZoltOnTheFolder) {
    {
        Process setup(Quoted(SetupExePath()));
        const SetupWindow window = FindSetupWindow(setup);
        ASSERT_NE(window.reg, nullptr);
        ASSERT_NE(window.letter, nullptr);
        EXPECT_EQ(WindowText(window.letter), L"R");
        const std::wstring letter = L"Q";
        ::SendMessageW(window.letter, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(letter.c_str()));
        ::PostMessageW(window.reg, BM_CLICK, 0, 0);
        EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));
    }
    const std::wstring command = Quoted(BinDir() + L"\\ZOLT.exe") + L" \"%1\"";
    EXPECT_EQ(ReadVerb(), (VerbValues{L"ZOLT(&Q)", command, L"ZOLT(&Q)", command}));

    ScratchFolder scratch;
    const std::wstring spaced = scratch.Path() + L"\\新しい フォルダ";
    ASSERT_TRUE(::CreateDirectoryW(spaced.c_str(), nullptr));
    for (const std::wstring& folder : {scratch.Path(), spaced, std::wstring(L"C:\\")}) {
        SCOPED_TRACE(testing::Message() << "folder of " << folder.size() << " characters");
        const auto registered = ClassesRootDefault(folder == L"C:\\" ? kDriveCommand : kDirectoryCommand);
        ASSERT_TRUE(registered.has_value());
        Process zolt(CommandFor(*registered, folder));
        const HWND top = WaitForTopWindow(zolt.Id(), L"ClasslibForm", kStartTimeoutMs);
        ASSERT_NE(top, nullptr) << "ZOLT did not open";
        EXPECT_EQ(WindowText(top), L"ZOLT");
        const HWND pathLine = PathLineOf(top);
        ASSERT_NE(pathLine, nullptr);
        EXPECT_TRUE(WindowText(pathLine) == folder) << "the path line should show the folder as given";
        ::PostMessageW(top, WM_CLOSE, 0, 0);
        EXPECT_EQ(zolt.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));
    }
}

TEST_F(SetupProgram, RemoveDeletesBothVerbsAndNothingAboveThem) {
    setup_tool::RegisterContextMenu(L"R", SetupExePath());
    ASSERT_TRUE(ClassesRootKeyExists(kDriveCommand));

    Process setup(Quoted(SetupExePath()));
    const SetupWindow window = FindSetupWindow(setup);
    ASSERT_NE(window.unreg, nullptr);
    ::PostMessageW(window.unreg, BM_CLICK, 0, 0);
    EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));

    EXPECT_FALSE(ClassesRootKeyExists(kDirectoryVerb));
    EXPECT_FALSE(ClassesRootKeyExists(kDriveVerb));
    EXPECT_TRUE(ClassesRootKeyExists(L"Directory\\Shell"));
    EXPECT_TRUE(ClassesRootKeyExists(L"Drive\\Shell"));
}

// Closing by the title bar leaves the registry as it was, registered or not,
// whatever letter stands in the field.
TEST_F(SetupProgram, TitleBarCloseWritesAndRemovesNothing) {
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "verb registered before" : "no verb before");
        if (registered) setup_tool::RegisterContextMenu(L"R", L"C:\\Elsewhere\\Setup_ZOLT.exe");
        const VerbValues before = ReadVerb();

        Process setup(Quoted(SetupExePath()));
        const SetupWindow window = FindSetupWindow(setup);
        ASSERT_NE(window.letter, nullptr);
        const std::wstring letter = L"Z";
        ::SendMessageW(window.letter, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(letter.c_str()));
        ::PostMessageW(window.top, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));

        EXPECT_EQ(ReadVerb(), before);
        EXPECT_EQ(ClassesRootKeyExists(kDirectoryVerb), registered);
    }
}

}  // namespace

// Start-up of ZOLT.exe when its settings folder cannot be had: the window
// still opens and works, says once that its settings are not kept, and
// writes nothing anywhere.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classlib/system/com_ptr.h"
#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/pump_messages.h"
#include "tests/support/redirected_shell_folder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/selection_command.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_window.h"

namespace {

using namespace test_support;

constexpr DWORD kExitMs = 10000;
const wchar_t kSettingsNotKept[] =
    L"設定を保存するフォルダーを使えないため、ウィンドウの位置と「常に手前に表示」の設定は保存されません。";

// Waits for the one notice that the settings are not kept, dismisses it and
// returns the window, which then waits for the user.
ZoltWindow WindowAfterTheNotice(const Process& zolt) {
    const HWND box = WaitForMessageBox(zolt.Id(), kProgramStartMs);
    EXPECT_NE(box, nullptr);
    if (box == nullptr) return {};
    EXPECT_EQ(WindowText(box), L"ZOLT");
    EXPECT_EQ(MessageBoxText(box), kSettingsNotKept);
    DismissMessageBox(box);
    return ZoltWindowOf(WaitForReadyWindow(zolt));
}

// Names the new folder and presses Enter. A second box would wait for the
// user: ending by itself proves none came.
void ExpectEndAfterEnter(Process& zolt, const ZoltWindow& window, const wchar_t* name) {
    ::SendMessageW(window.name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
    ::PostMessageW(window.name, WM_KEYDOWN, VK_RETURN, 0);
    std::optional<DWORD> exitCode;
    PumpMessagesUntil([&] { return (exitCode = zolt.WaitForExit(0)).has_value(); }, kExitMs);
    EXPECT_EQ(exitCode, std::optional<DWORD>(0));
}

// A start without a settings folder from the ZOLT item: the window makes the
// typed folder.
void ExpectWorkingWindowWithOneNotice(const std::wstring& target) {
    Process zolt = StartProgram(kZoltExe, Quoted(target));
    const ZoltWindow window = WindowAfterTheNotice(zolt);
    ASSERT_NE(window.name, nullptr);
    EXPECT_EQ(WindowText(window.path), target);
    ExpectEndAfterEnter(zolt, window, L"made");
    EXPECT_TRUE(classlib::DirectoryExists(target + L"\\made"));
}

// A file where the vendor folder should be: neither level can be made.
void BlockVendorFolder(const std::wstring& appData) {
    ASSERT_TRUE(classlib::CreateDir(appData));
    const classlib::UniqueFile file(CreateFileW((appData + L"\\Ortavel").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
}

TEST(StartUpWithoutSettingsFolder, WindowWorksAndSaysOnceThatSettingsAreNotKept) {
    ScratchFolder scratch;
    const std::wstring target = scratch.Path() + L"\\target";
    ASSERT_TRUE(classlib::CreateDir(target));
    const std::wstring appData = scratch.Path() + L"\\appdata";
    BlockVendorFolder(appData);
    const std::wstring blocker = appData + L"\\Ortavel";
    {
        const RedirectedShellFolder redirected(HKEY_CURRENT_USER, L"AppData", appData);
        ExpectWorkingWindowWithOneNotice(target);
    }
    // Nothing written anywhere: the file in the way is untouched and alone.
    EXPECT_FALSE(classlib::DirectoryExists(blocker));
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(::GetFileAttributesExW(blocker.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 0u);

    // A shell that cannot name the folder at all: nothing is made at the
    // root of the current drive either.
    const bool vendorAtRootExisted = classlib::DirectoryExists(L"\\Ortavel\\ZOLT");
    {
        const RedirectedShellFolder unnamed(HKEY_CURRENT_USER, L"AppData", L"");
        ExpectWorkingWindowWithOneNotice(target + L"\\made");
    }
    EXPECT_EQ(classlib::DirectoryExists(L"\\Ortavel\\ZOLT"), vendorAtRootExisted);
}

// Started by COM for the selected items, the program serves its class
// without a settings folder, and the notice waits until the drop is done.
TEST(StartUpWithoutSettingsFolder, SelectedItemsServerServesAndMovesTheItems) {
    const classlib::ComApartment apartment;
    ASSERT_TRUE(apartment.Joined());
    const RegisteredSetup registered;
    ASSERT_TRUE(registered.Written());
    ScratchFolder scratch;
    const std::wstring appData = scratch.Path() + L"\\appdata";
    BlockVendorFolder(appData);
    const std::wstring parent = scratch.Path() + L"\\items";
    ASSERT_TRUE(classlib::CreateDir(parent));
    ASSERT_TRUE(WriteFileBytes(parent + L"\\a.txt", "a"));
    const RedirectedShellFolder redirected(HKEY_CURRENT_USER, L"AppData", appData);

    DropOnSelectionClass({parent + L"\\a.txt"});
    std::vector<DWORD> ids;
    ASSERT_TRUE(PumpMessagesUntil([&] { return (ids = ZoltProcesses()).size() == 1; }, kProgramStartMs));
    Process zolt(ids[0]);
    const ZoltWindow window = WindowAfterTheNotice(zolt);
    ASSERT_NE(window.name, nullptr);
    EXPECT_EQ(WindowText(window.path), parent);
    ExpectEndAfterEnter(zolt, window, L"moved");
    EXPECT_EQ(ReadFileBytes(parent + L"\\moved\\a.txt"), std::optional<std::string>("a"));
}

}  // namespace

// The driver helpers themselves, against programs that every Wine prefix has.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "classlib/system/unique_handle.h"
#include "tests/support/process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_driver.h"

using namespace test_support;

TEST(Driver, ProcessReportsExitCode) {
    Process process(L"cmd.exe /c exit 3");
    EXPECT_EQ(process.WaitForExit(10000), std::optional<DWORD>(3));
}

TEST(Driver, ProcessStillRunningIsKilledWithItsObject) {
    classlib::UniqueKernelHandle copy;
    {
        Process process(L"notepad.exe");
        EXPECT_EQ(process.WaitForExit(0), std::nullopt);
        ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), process.Handle(), ::GetCurrentProcess(), copy.put(),
                                      SYNCHRONIZE, FALSE, 0));
    }
    EXPECT_EQ(::WaitForSingleObject(copy.get(), 0), WAIT_OBJECT_0);
}

TEST(Driver, ProgramThatCannotStartThrows) { EXPECT_THROW(Process(L"no-such-program-zolt.exe"), std::system_error); }

TEST(Driver, ReadsAndWritesAnotherProcesssWindows) {
    Process notepad(L"notepad.exe");
    const HWND top = WaitForTopWindow(notepad.Id(), L"Notepad", 10000);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(WindowText(top).empty());

    const auto children = ChildWindows(top);
    const auto edit =
        std::find_if(children.begin(), children.end(), [](HWND child) { return ClassNameOf(child) == L"Edit"; });
    ASSERT_NE(edit, children.end());
    const std::wstring text = L"フォルダ 2024\\report";
    ::SendMessageW(*edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_EQ(WindowText(*edit), text);
}

TEST(Driver, FindsReadsAndDismissesMessageBox) {
    int answer = 0;
    std::thread shower([&] { answer = ::MessageBoxW(nullptr, L"中身", L"ZOLT", MB_OK); });
    const HWND box = WaitForMessageBox(::GetCurrentProcessId());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"中身");
    DismissMessageBox(box);
    shower.join();
    EXPECT_EQ(answer, IDOK);
}

TEST(Driver, ScratchFolderIsRemovedWithEverythingInIt) {
    std::wstring path;
    {
        ScratchFolder scratch;
        path = scratch.Path();
        ASSERT_NE(path.back(), L'\\');
        const std::wstring inner = path + L"\\新しいフォルダ";
        ASSERT_TRUE(::CreateDirectoryW(inner.c_str(), nullptr));
        const std::wstring file = inner + L"\\readonly.txt";
        ASSERT_TRUE(classlib::UniqueFile(
            ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_READONLY, nullptr)));
    }
    EXPECT_EQ(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

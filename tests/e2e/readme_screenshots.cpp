// Not a test: the pictures of the README, taken from the real programs.
// scripts/screenshots.sh runs it with ZOLT_SCREENSHOT_DIR set to a Windows
// folder, the English picture under an English LANG, and turns the bitmaps
// it leaves there into PNG files.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/selection_command.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_settings.h"
#include "tests/support/zolt_window.h"

namespace {

using namespace test_support;

constexpr DWORD kTimeoutMs = 15000;
// Where a user keeps a project, so the picture shows what a user would see.
constexpr wchar_t kDemoUser[] = L"C:\\Users\\Sato";
constexpr wchar_t kDemoTarget[] = L"\\Documents\\プロジェクト";

// The demo user's folders for the life of the object; a user of that name
// already in the prefix is left alone.
class DemoFolder {
public:
    DemoFolder() {
        created_ = ::CreateDirectoryW(kDemoUser, nullptr) != FALSE;
        ::CreateDirectoryW((std::wstring(kDemoUser) + L"\\Documents").c_str(), nullptr);
        ::CreateDirectoryW(Path().c_str(), nullptr);
    }
    ~DemoFolder() {
        if (created_) RemoveFolderTree(kDemoUser);
    }
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;

    std::wstring Path() const { return std::wstring(kDemoUser) + kDemoTarget; }

private:
    bool created_ = false;
};

// Copies what the screen shows of `window` into a 32-bit bitmap file.
bool SaveWindowPicture(HWND window, const std::wstring& file) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    classlib::UniqueHdcScreen screen(::GetDC(nullptr));
    if (!screen || width <= 0 || height <= 0) return false;
    const classlib::UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    const classlib::UniqueHbitmap bitmap(::CreateCompatibleBitmap(screen.get(), width, height));
    if (!memory || !bitmap) return false;
    {
        // The bitmap must be out of the DC again before its bits are read.
        const classlib::UniqueGdiSelection selected = classlib::SelectInto(memory.get(), bitmap.get());
        ::BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY);
    }

    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;  // bottom-up, as the file format wants
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    std::vector<char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const int rows = ::GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(),
                                 reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    if (rows != height) return false;

    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = static_cast<DWORD>(header.bfOffBits + pixels.size());
    std::vector<char> bytes(header.bfSize);
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + sizeof(header), &info, sizeof(info));
    std::memcpy(bytes.data() + header.bfOffBits, pixels.data(), pixels.size());
    classlib::UniqueFile out(
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return out && ::WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// Has the program paint the whole window now (the paint messages are sent,
// so this returns once it has drawn).
void PaintNow(HWND top) {
    ::RedrawWindow(top, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);
}

// The Windows folder the pictures go to; empty when none is set.
std::wstring OutputFolder() {
    const char* outputDir = std::getenv("ZOLT_SCREENSHOT_DIR");
    return outputDir == nullptr ? L"" : std::wstring(outputDir, outputDir + std::char_traits<char>::length(outputDir));
}

TEST(ReadmeScreenshots, DISABLED_BothModes) {
    const std::wstring output = OutputFolder();
    ASSERT_FALSE(output.empty()) << "set ZOLT_SCREENSHOT_DIR to a Windows folder";

    const DemoFolder target;
    ASSERT_NE(::GetFileAttributesW(target.Path().c_str()), INVALID_FILE_ATTRIBUTES);
    Process program = StartProgram(kZoltExe, Quoted(target.Path()));
    const ZoltWindow zolt = ZoltWindowOf(WaitForReadyWindow(program));
    const HWND top = zolt.top, name = zolt.name, many = zolt.Button(L"複数(&M)");
    ASSERT_TRUE(top && name && many);
    const std::wstring typed = L"2024\\報告書";
    ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    ::SendMessageW(name, EM_SETSEL, typed.size(), typed.size());
    PaintNow(top);
    EXPECT_TRUE(SaveWindowPicture(top, output + L"\\zolt-single.bmp"));

    ::SendMessageW(many, BM_CLICK, 0, 0);
    // The list gets its window when multiple mode is first entered.
    const HWND list = ZoltWindowOf(top).list;
    ASSERT_NE(list, nullptr);
    const std::wstring lines = L"資料\r\n画像\r\n2024\\報告書";
    ::SendMessageW(list, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(lines.c_str()));
    PaintNow(top);
    EXPECT_TRUE(SaveWindowPicture(top, output + L"\\zolt-multiple.bmp"));

    ::PostMessageW(top, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(kTimeoutMs), std::optional<DWORD>(0));
}

// Types `typed` into ZOLT's name field, the caret at its end, saves the
// window's picture and closes the window.
void SaveWindowWithName(Process& program, const ZoltWindow& zolt, const std::wstring& typed, const std::wstring& file) {
    ::SendMessageW(zolt.name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    ::SendMessageW(zolt.name, EM_SETSEL, typed.size(), typed.size());
    PaintNow(zolt.top);
    EXPECT_TRUE(SaveWindowPicture(zolt.top, file));

    ::PostMessageW(zolt.top, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(kTimeoutMs), std::optional<DWORD>(0));
}

// A name of two levels of ranges with name patterns on, and its preview.
TEST(ReadmeScreenshots, DISABLED_Patterns) {
    const std::wstring output = OutputFolder();
    ASSERT_FALSE(output.empty()) << "set ZOLT_SCREENSHOT_DIR to a Windows folder";
    const ZoltSettingsFile patternsOn(kPatternsOnSettings);
    const DemoFolder target;
    Process program = StartProgram(kZoltExe, Quoted(target.Path()));
    const ZoltWindow zolt = ZoltWindowOf(WaitForReadyWindow(program));
    ASSERT_TRUE(zolt.top && zolt.name && zolt.items);
    const std::wstring typed = L"{2025..2026}\\{01..12}";
    SaveWindowWithName(program, zolt, typed, output + L"\\zolt-patterns.bmp");
}

// The setup window as a user without administrator rights sees it, in English.
TEST(ReadmeScreenshots, DISABLED_EnglishSetupWindow) {
    const std::wstring output = OutputFolder();
    ASSERT_FALSE(output.empty()) << "set ZOLT_SCREENSHOT_DIR to a Windows folder";
    Process setup = StartProgramWithoutElevation(kSetupExe);
    const HWND top = WaitForReadyWindow(setup);
    ASSERT_NE(top, nullptr);
    const std::vector<HWND> children = ChildWindows(top);
    const auto scope = std::find_if(children.begin(), children.end(),
                                    [](HWND child) { return ClassNameOf(child) == L"ClasslibLabel"; });
    ASSERT_NE(scope, children.end());
    ASSERT_EQ(WindowText(*scope), L"Registers for this user only") << "run this under LANG=en_US.UTF-8";
    PaintNow(top);
    EXPECT_TRUE(SaveWindowPicture(top, output + L"\\setup-english.bmp"));

    // Closed by its title bar: the registry stays as it was.
    ::PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(setup.WaitForExit(kTimeoutMs), std::optional<DWORD>(0));
}

// Three items selected in Explorer and handed over through the command
// for selected items, as Explorer hands them.
TEST(ReadmeScreenshots, DISABLED_SelectedItems) {
    const std::wstring output = OutputFolder();
    ASSERT_FALSE(output.empty()) << "set ZOLT_SCREENSHOT_DIR to a Windows folder";
    const classlib::ComApartment apartment;
    const RegisteredSetup registered;
    ASSERT_TRUE(apartment.Joined() && registered.Written());

    const DemoFolder target;
    const std::wstring folder = target.Path();
    ASSERT_TRUE(WriteFileBytes(folder + L"\\見積書.xlsx", "x"));
    ASSERT_TRUE(WriteFileBytes(folder + L"\\議事録 0412.docx", "x"));
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\写真").c_str(), nullptr));
    DropOnSelectionClass({folder + L"\\見積書.xlsx", folder + L"\\議事録 0412.docx", folder + L"\\写真"});

    std::vector<DWORD> ids;
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
            ids = ZoltProcesses();
            return ids.size() == 1 && ReadyWindow(ids[0], kFormClass) != nullptr;
        },
        kTimeoutMs));
    Process program(ids[0]);
    const ZoltWindow zolt = ZoltWindowOf(WaitForReadyWindow(program));
    ASSERT_TRUE(zolt.top && zolt.name && zolt.items);
    const std::wstring typed = L"2024 年度 打ち合わせ";
    SaveWindowWithName(program, zolt, typed, output + L"\\zolt-selection.bmp");
}

}  // namespace

#include "tests/support/program_start.h"

#include <system_error>

#include "classlib/system/unique_handle.h"
#include "tests/support/pump_messages.h"
#include "tests/support/window_driver.h"

namespace test_support {

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring ProgramPath(const wchar_t* exeName) { return BinDir() + L"\\" + exeName; }

std::string ProgramManifest(const wchar_t* exeName) {
    const classlib::UniqueModule image(::LoadLibraryExW(ProgramPath(exeName).c_str(), nullptr,
                                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!image) return {};
    const HRSRC resource = ::FindResourceW(image.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    const HGLOBAL loaded = resource ? ::LoadResource(image.get(), resource) : nullptr;
    if (!loaded) return {};
    return std::string(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(image.get(), resource));
}

Process StartProgram(const wchar_t* exeName, const std::wstring& arguments) {
    return Process(Quoted(ProgramPath(exeName)) + (arguments.empty() ? L"" : L" " + arguments));
}

namespace {

[[noreturn]] void ThrowLastError(const char* call) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), call);
}

// A primary token without elevation: this process's own when it has none,
// otherwise the limited one linked to it.
classlib::UniqueKernelHandle StandardUserToken() {
    classlib::UniqueKernelHandle own;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, own.put()))
        ThrowLastError("OpenProcessToken");
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!::GetTokenInformation(own.get(), TokenElevation, &elevation, sizeof(elevation), &size))
        ThrowLastError("GetTokenInformation");
    classlib::UniqueKernelHandle linked;
    HANDLE source = own.get();
    if (elevation.TokenIsElevated != 0) {
        TOKEN_LINKED_TOKEN link{};
        if (!::GetTokenInformation(own.get(), TokenLinkedToken, &link, sizeof(link), &size))
            ThrowLastError("GetTokenInformation");
        linked.reset(link.LinkedToken);
        source = linked.get();
    }
    classlib::UniqueKernelHandle primary;
    if (!::DuplicateTokenEx(source, MAXIMUM_ALLOWED, nullptr, SecurityImpersonation, TokenPrimary, primary.put()))
        ThrowLastError("DuplicateTokenEx");
    return primary;
}

}  // namespace

Process StartProgramWithoutElevation(const wchar_t* exeName) {
    const classlib::UniqueKernelHandle user = StandardUserToken();
    return Process(Quoted(ProgramPath(exeName)), user.get());
}

HWND ReadyWindow(DWORD pid, const wchar_t* windowClass, const wchar_t* focusClass) {
    const HWND window = FindTopWindow(pid, windowClass);
    if (window == nullptr) return nullptr;
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    if (info.hwndFocus == nullptr || !::IsChild(window, info.hwndFocus)) return nullptr;
    if (focusClass != nullptr && ClassNameOf(info.hwndFocus) != focusClass) return nullptr;
    return window;
}

HWND WaitForReadyWindow(const Process& program, const wchar_t* windowClass, DWORD timeoutMs) {
    HWND window = nullptr;
    if (!PumpMessagesUntil([&] { return (window = ReadyWindow(program.Id(), windowClass)) != nullptr; }, timeoutMs))
        return nullptr;
    ::WaitForInputIdle(program.Handle(), timeoutMs);
    return window;
}

}  // namespace test_support

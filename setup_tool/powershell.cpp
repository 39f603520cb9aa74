#include "setup_tool/powershell.h"

#include <string>

#include "classlib/system/error_text.h"
#include "classlib/system/unique_handle.h"
#include "classlib/text/utf8.h"
#include "setup_tool/package_commands.h"

namespace setup_tool {

namespace {

// The 64-bit PowerShell also for a 32-bit setup on 64-bit Windows, whose
// System32 is redirected: the package cmdlets are the system's own.
std::wstring PowerShellPath() {
    wchar_t windows[MAX_PATH] = {};
    const UINT length = ::GetSystemWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    BOOL wow64 = FALSE;
    ::IsWow64Process(::GetCurrentProcess(), &wow64);
    return std::wstring(windows) + (wow64 ? L"\\Sysnative" : L"\\System32") +
           L"\\WindowsPowerShell\\v1.0\\powershell.exe";
}

// Its output in UTF-8 whatever the console's code page.
constexpr wchar_t kUtf8Output[] = L"[Console]::OutputEncoding = [Text.Encoding]::UTF8; ";

}  // namespace

std::wstring PowerShellResult::Reason() const {
    if (startError != ERROR_SUCCESS) return classlib::SystemErrorText(startError);
    const size_t end = output.find_last_not_of(L" \r\n");
    return end == std::wstring::npos ? classlib::SystemErrorText(exitCode) : output.substr(0, end + 1);
}

PowerShellResult RunPowerShell(const std::wstring& script) {
    PowerShellResult result;
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    classlib::UniqueKernelHandle readEnd;
    classlib::UniqueKernelHandle writeEnd;
    if (!::CreatePipe(readEnd.put(), writeEnd.put(), &inherited, 0) ||
        !::SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0)) {
        result.startError = ::GetLastError();
        return result;
    }
    const std::wstring program = PowerShellPath();
    std::wstring commandLine = L"\"" + program + L"\" -NoProfile -NonInteractive -ExecutionPolicy Bypass " +
                               L"-EncodedCommand " + EncodedCommand(std::wstring(kUtf8Output) + script);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &startup, &started)) {
        result.startError = ::GetLastError();
        return result;
    }
    const classlib::UniqueKernelHandle process(started.hProcess);
    const classlib::UniqueKernelHandle thread(started.hThread);
    // Only PowerShell holds the write end now: the reads end when it ends.
    writeEnd.reset();
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(readEnd.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) bytes.append(buffer, read);
    ::WaitForSingleObject(process.get(), INFINITE);
    ::GetExitCodeProcess(process.get(), &result.exitCode);
    result.output = classlib::DecodeUtf8(bytes);
    return result;
}

}  // namespace setup_tool

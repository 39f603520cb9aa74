#include "tests/support/process.h"

#include <system_error>
#include <vector>

#include "classlib/system/module_path.h"

namespace test_support {

namespace {
// How long a killed program gets to go before the object gives up on it.
constexpr DWORD kKillWaitMs = 5000;
}  // namespace

Process::Process(std::wstring commandLine, HANDLE user) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line, so it gets its own copy.
    const BOOL started = user == nullptr ? ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                                            nullptr, nullptr, &startup, &info)
                                         : ::CreateProcessAsUserW(user, nullptr, commandLine.data(), nullptr, nullptr,
                                                                  FALSE, 0, nullptr, nullptr, &startup, &info);
    if (!started) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                user == nullptr ? "CreateProcessW" : "CreateProcessAsUserW");
    }
    classlib::UniqueKernelHandle thread(info.hThread);
    process_.reset(info.hProcess);
    id_ = info.dwProcessId;
}

Process::Process(DWORD id)
    : process_(::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)), id_(id) {
    if (!process_) throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "OpenProcess");
}

Process::~Process() {
    if (!process_) return;
    if (::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), kKillWaitMs);
    }
}

std::optional<DWORD> Process::WaitForExit(DWORD timeoutMs) {
    if (::WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    if (!::GetExitCodeProcess(process_.get(), &code)) return std::nullopt;
    return code;
}

std::wstring BinDir() {
    const std::wstring path = classlib::OwnModulePath();
    if (path.empty())
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "GetModuleFileNameW");
    return path.substr(0, path.find_last_of(L'\\'));
}

}  // namespace test_support

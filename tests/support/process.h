#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "classlib/system/unique_handle.h"

namespace test_support {

// A started program. A program still running when the object goes is killed,
// so a failed test leaves nothing behind.
class Process {
public:
    // Starts `commandLine` as given (program path quoted by the caller where
    // needed), with the primary token `user` when given. Throws
    // std::system_error when the program cannot be started.
    explicit Process(std::wstring commandLine, HANDLE user = nullptr);
    // A program started by someone else; throws std::system_error when it
    // cannot be opened.
    explicit Process(DWORD id);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    Process(Process&&) noexcept = default;

    DWORD Id() const noexcept { return id_; }
    HANDLE Handle() const noexcept { return process_.get(); }

    // The exit code, or nothing if the program is still running after `timeoutMs`.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs);

private:
    classlib::UniqueKernelHandle process_;
    DWORD id_ = 0;
};

// The folder of the running test program, without a trailing backslash. The
// built programs lie beside it.
std::wstring BinDir();

}  // namespace test_support

#include "menu_handler/zolt_beside.h"

#include "classlib/system/module_path.h"
#include "classlib/system/unique_handle.h"
#include "menu_handler/command_line.h"

// The linker's name for the start of the image this code is part of.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace menu_handler {

HMODULE ThisModule() noexcept { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ZoltExePath() {
    std::wstring path = classlib::ModulePath(ThisModule());
    path.resize(path.find_last_of(L'\\') + 1);
    return path + L"ZOLT.exe";
}

HRESULT StartZoltOn(const std::wstring& folder) {
    const std::wstring program = ZoltExePath();
    std::wstring commandLine = ZoltCommandLine(program, folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started))
        return HRESULT_FROM_WIN32(::GetLastError());
    const classlib::UniqueKernelHandle process(started.hProcess);
    const classlib::UniqueKernelHandle thread(started.hThread);
    // Without it, a process started from a surrogate may open behind Explorer.
    ::AllowSetForegroundWindow(started.dwProcessId);
    return S_OK;
}

}  // namespace menu_handler

#include "setup_tool/windows_build.h"

#include <windows.h>

namespace setup_tool {

unsigned long RunningWindowsBuild() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr || ::GetProcAddress(ntdll, "wine_get_version") != nullptr) return 0;
    // RtlGetVersion tells the truth whatever the manifest says; it returns an NTSTATUS.
    using GetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto getVersion =
        reinterpret_cast<GetVersionFunction>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")));
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (getVersion == nullptr || getVersion(&version) != 0) return 0;
    return version.dwBuildNumber;
}

}  // namespace setup_tool

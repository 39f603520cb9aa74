#pragma once
// Windows PowerShell, run hidden with a script, for the package manager's
// cmdlets (package_commands.h says why).
#include <windows.h>

#include <string>

namespace setup_tool {

struct PowerShellResult {
    DWORD startError = ERROR_SUCCESS;  // why PowerShell did not start
    DWORD exitCode = 0;
    std::wstring output;  // what it wrote, errors included

    bool Succeeded() const { return startError == ERROR_SUCCESS && exitCode == 0; }
    // Windows' reason for a failure: PowerShell's own words, or the system's
    // when it did not start.
    std::wstring Reason() const;
};

// Runs the script and waits until PowerShell ends.
PowerShellResult RunPowerShell(const std::wstring& script);

}  // namespace setup_tool

#pragma once
// The PowerShell commands through which setup asks Windows' package manager
// to register and remove ZOLT's sparse package. Pure: no Win32 call.
//
// Why PowerShell and not the package manager's WinRT classes: mingw-w64's
// headers have none of Windows.Management.Deployment, and calling it through
// hand-written vtables could not be tried anywhere but on a real Windows 11.
// Add-AppxPackage is the documented way to register a package with an
// external location, and its errors carry Windows' own reason. It is never
// started before Windows 11, so Wine, which has no package manager, never
// sees it.
#include <string>
#include <string_view>

namespace setup_tool {

// `text` as a PowerShell literal: in single quotes, each quote doubled.
std::wstring PowerShellLiteral(std::wstring_view text);

// Prints the full name of every registered version of ZOLT's package, one a line.
std::wstring ListPackagesScript();
// Removes every registered version of ZOLT's package.
std::wstring RemovePackagesScript();
// Registers the package file with `externalFolder` as the folder its
// programs lie in.
std::wstring AddPackageScript(std::wstring_view packagePath, std::wstring_view externalFolder);

// The script as powershell.exe -EncodedCommand takes it (Base64 of its
// UTF-16 units, little-endian), so that no quoting of the command line can
// change it.
std::wstring EncodedCommand(std::wstring_view script);

}  // namespace setup_tool

#include "setup_tool/package_commands.h"

#include <cstdint>
#include <vector>

#include "product/package_identity.h"

namespace setup_tool {

namespace {

// A failing cmdlet ends the script with an error that says why, instead of
// going on to the next command.
constexpr wchar_t kStopOnError[] = L"$ErrorActionPreference = 'Stop'; $ProgressPreference = 'SilentlyContinue'; ";

std::wstring Packages() { return L"Get-AppxPackage -Name " + PowerShellLiteral(product::kPackageName); }

}  // namespace

std::wstring PowerShellLiteral(std::wstring_view text) {
    std::wstring literal = L"'";
    for (const wchar_t c : text) {
        // PowerShell takes the typographic single quotes as quotes too.
        if (c == L'\'' || c == L'\u2018' || c == L'\u2019' || c == L'\u201A' || c == L'\u201B') literal += c;
        literal += c;
    }
    return literal + L"'";
}

std::wstring ListPackagesScript() { return std::wstring(kStopOnError) + L"(" + Packages() + L").PackageFullName"; }

std::wstring RemovePackagesScript() { return std::wstring(kStopOnError) + Packages() + L" | Remove-AppxPackage"; }

std::wstring AddPackageScript(std::wstring_view packagePath, std::wstring_view externalFolder) {
    return std::wstring(kStopOnError) + L"Add-AppxPackage -Path " + PowerShellLiteral(packagePath) +
           L" -ExternalLocation " + PowerShellLiteral(externalFolder);
}

std::wstring EncodedCommand(std::wstring_view script) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    bytes.reserve(script.size() * 2);
    for (const wchar_t unit : script) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    }
    std::wstring encoded;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        const std::uint32_t group =
            bytes[at] << 16 | (left > 1 ? bytes[at + 1] << 8 : 0) | (left > 2 ? bytes[at + 2] : 0);
        encoded += static_cast<wchar_t>(kDigits[(group >> 18) & 63]);
        encoded += static_cast<wchar_t>(kDigits[(group >> 12) & 63]);
        encoded += left > 1 ? static_cast<wchar_t>(kDigits[(group >> 6) & 63]) : L'=';
        encoded += left > 2 ? static_cast<wchar_t>(kDigits[group & 63]) : L'=';
    }
    return encoded;
}

}  // namespace setup_tool

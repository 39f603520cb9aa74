#include "classlib/text/long_path.h"

namespace classlib {
namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kSharePrefix = L"\\\\";
constexpr std::wstring_view kExtendedSharePrefix = L"\\\\?\\UNC\\";

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// "C:\..." but not "C:..." (relative to the drive's current folder).
bool StartsWithDriveRoot(std::wstring_view path) {
    return path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' && path[2] == L'\\';
}

}  // namespace

std::wstring LongPathForm(std::wstring_view fullPath) {
    if (fullPath.size() < kLongPathLength || fullPath.starts_with(kExtendedPrefix) ||
        fullPath.starts_with(kDevicePrefix))
        return std::wstring(fullPath);
    if (StartsWithDriveRoot(fullPath)) return std::wstring(kExtendedPrefix) + std::wstring(fullPath);
    if (fullPath.starts_with(kSharePrefix))
        return std::wstring(kExtendedSharePrefix) + std::wstring(fullPath.substr(kSharePrefix.size()));
    return std::wstring(fullPath);
}

}  // namespace classlib

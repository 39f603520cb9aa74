#include "classlib/text/long_path.h"

#include "classlib/text/path_arithmetic.h"

namespace classlib {
namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kSharePrefix = L"\\\\";
constexpr std::wstring_view kExtendedSharePrefix = L"\\\\?\\UNC\\";
// The root of "C:\...", not of "C:..." (relative to the drive's current folder).
constexpr size_t kDriveRootLength = 3;

}  // namespace

std::wstring LongPathForm(std::wstring_view fullPath) {
    if (fullPath.size() < kLongPathLength || fullPath.starts_with(kExtendedPrefix) ||
        fullPath.starts_with(kDevicePrefix))
        return std::wstring(fullPath);
    if (RootLength(fullPath) == kDriveRootLength) return std::wstring(kExtendedPrefix) + std::wstring(fullPath);
    if (fullPath.starts_with(kSharePrefix))
        return std::wstring(kExtendedSharePrefix) + std::wstring(fullPath.substr(kSharePrefix.size()));
    return std::wstring(fullPath);
}

}  // namespace classlib

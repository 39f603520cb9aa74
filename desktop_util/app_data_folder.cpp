#include "desktop_util/app_data_folder.h"

#include <windows.h>
#include <shlobj.h>

#include <array>

#include "classlib/system/folder_utils.h"

namespace desktop_util {

namespace {

constexpr std::array<int, 6> kCsidlOf = {
    CSIDL_PERSONAL,          // sfDocuments
    CSIDL_APPDATA,           // sfAppData
    CSIDL_LOCAL_APPDATA,     // sfLocalAppData
    CSIDL_COMMON_APPDATA,    // sfCommonAppData
    CSIDL_MYPICTURES,        // sfPictures
    CSIDL_COMMON_DOCUMENTS,  // sfCommonDocuments
};

constexpr wchar_t kVendorFolder[] = L"Ortavel";

std::wstring appDataDir;
std::wstring commonAppDataDir;

void EnsureFolder(const std::wstring& path) {
    // Another instance may win the race to create it; the final existence
    // test decides, so the result here does not matter.
    if (!classlib::DirectoryExists(path)) classlib::CreateDir(path);
}

}  // namespace

const std::wstring& AppDataDir = appDataDir;
const std::wstring& CommonAppDataDir = commonAppDataDir;

std::wstring GetSpecialFolderPath(TSpecialFolder folder) {
    const auto index = static_cast<size_t>(folder);
    if (index >= kCsidlOf.size()) return {};
    // Zero-filled so that a failed lookup leaves an empty string.
    std::array<wchar_t, MAX_PATH> buffer{};
    ::SHGetFolderPathW(nullptr, kCsidlOf[index], nullptr, SHGFP_TYPE_CURRENT, buffer.data());
    buffer.back() = L'\0';
    return buffer.data();
}

bool InitAppDataFolder(const std::wstring& appName, bool allUsers) {
    const std::wstring shellFolder = GetSpecialFolderPath(allUsers ? sfCommonAppData : sfAppData);
    const std::wstring vendorFolder = shellFolder + L'\\' + kVendorFolder;
    const std::wstring appFolder = vendorFolder + L'\\' + appName;
    std::wstring& target = allUsers ? commonAppDataDir : appDataDir;
    target = appFolder + L'\\';
    // Without the shell's folder the path hangs off the root of whatever drive
    // is current, perhaps a removable or a network drive: nothing is made there.
    if (shellFolder.empty()) return false;
    EnsureFolder(vendorFolder);
    EnsureFolder(appFolder);
    return classlib::DirectoryExists(target);
}

}  // namespace desktop_util

#include "tests/support/zolt_settings.h"

#include <windows.h>

#include "desktop_util/app_data_folder.h"
#include "tests/support/file_bytes.h"

namespace test_support {

std::wstring ZoltSettingsFile::Folder() {
    const std::wstring appData = desktop_util::GetSpecialFolderPath(desktop_util::sfAppData);
    ::CreateDirectoryW((appData + L"\\Ortavel").c_str(), nullptr);
    ::CreateDirectoryW((appData + L"\\Ortavel\\ZOLT").c_str(), nullptr);
    return appData + L"\\Ortavel\\ZOLT";
}

ZoltSettingsFile::ZoltSettingsFile(const std::string& bytes) : path_(Folder() + L"\\ZOLT.ini") {
    saved_ = ReadFileBytes(path_);
    written_ = WriteFileBytes(path_, bytes);
}

ZoltSettingsFile::~ZoltSettingsFile() {
    if (saved_)
        WriteFileBytes(path_, *saved_);
    else
        ::DeleteFileW(path_.c_str());
}

}  // namespace test_support

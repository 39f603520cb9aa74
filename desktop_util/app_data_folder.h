#pragma once
// Shell folders and the per-application settings folder below "Ortavel".
#include <string>

namespace desktop_util {

enum TSpecialFolder {
    sfDocuments,
    sfAppData,
    sfLocalAppData,
    sfCommonAppData,
    sfPictures,
    sfCommonDocuments,
};

// The folder's current location as the shell reports it (no trailing
// backslash), or an empty string when the lookup fails.
std::wstring GetSpecialFolderPath(TSpecialFolder folder);

// Makes sure <shell folder>\Ortavel\<appName> exists, creating one level at a
// time, and sets CommonAppDataDir (allUsers) or AppDataDir to that path plus
// "\" whatever the outcome. True when the folder exists afterwards; false,
// with nothing created, when the shell cannot name its folder.
bool InitAppDataFolder(const std::wstring& appName, bool allUsers);

// Settings folders, each ending with "\"; empty until InitAppDataFolder has
// set them. Only InitAppDataFolder writes them.
extern const std::wstring& AppDataDir;
extern const std::wstring& CommonAppDataDir;

}  // namespace desktop_util

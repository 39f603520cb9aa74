#pragma once
// The Explorer verb that starts ZOLT on a folder, a drive, or the background
// of an open folder or the desktop, and the command that hands ZOLT the
// selected files and folders through its class.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace setup_tool {

// A verb key that could not be written or removed, and the system's reason.
struct KeyFailure {
    std::wstring keyPath;  // below the root the procedure worked on; in full from RegisterFor on
    LSTATUS error;
    bool operator==(const KeyFailure&) const = default;
};

// "ZOLT(&" + accelerator + ")"; the accelerator is taken as typed, empty included.
std::wstring MenuText(std::wstring_view accelerator);

// Quoted ZOLT.exe beside the setup program, then the quoted placeholder.
std::wstring CommandLine(std::wstring_view setupExePath, std::wstring_view placeholder);

// Quoted ZOLT.exe beside the setup program: how COM starts ZOLT's class.
std::wstring ServerCommand(std::wstring_view setupExePath);

// Both work below `root` (HKEY_CLASSES_ROOT but in tests), attempt every key
// whatever happened to the ones before, and return the keys that failed.
[[nodiscard]] std::vector<KeyFailure> RegisterContextMenu(std::wstring_view accelerator, std::wstring_view setupExePath,
                                                          HKEY root = HKEY_CLASSES_ROOT);
[[nodiscard]] std::vector<KeyFailure> UnregisterContextMenu(HKEY root = HKEY_CLASSES_ROOT);

}  // namespace setup_tool

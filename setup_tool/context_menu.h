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

// ZOLT.exe in the folder of the setup program.
std::wstring ZoltExePath(std::wstring_view setupExePath);

// Whether ZOLT.exe is a file beside the setup program: a setup started from
// inside a zip runs alone, and its verbs would name a program that is not there.
bool IsZoltBeside(std::wstring_view setupExePath);

// The selected-items command's menu text as an indirect string into ZOLT.exe's
// own string tables, so that each user reads it in their language; the
// registering user's text itself when the path holds a character that the
// indirect form takes as its own separator.
std::wstring SelectionMenuText(std::wstring_view zoltExePath);

// Quoted ZOLT.exe beside the setup program, then the quoted placeholder.
std::wstring CommandLine(std::wstring_view setupExePath, std::wstring_view placeholder);

// Quoted ZOLT.exe beside the setup program: how COM starts ZOLT's class.
std::wstring ServerCommand(std::wstring_view setupExePath);

// Both work below `root` (a classes key, or a scratch key in tests), attempt
// every key whatever happened to the ones before, and return the keys that
// failed. Each verb's command key is left holding ZOLT's command alone: values
// that Explorer would run instead of it are removed.
[[nodiscard]] std::vector<KeyFailure> RegisterContextMenu(std::wstring_view accelerator, std::wstring_view setupExePath,
                                                          HKEY root);
[[nodiscard]] std::vector<KeyFailure> UnregisterContextMenu(HKEY root);

}  // namespace setup_tool

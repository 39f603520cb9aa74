#pragma once
// Where Explorer looks for the verb, below HKEY_CLASSES_ROOT.

namespace setup_tool {

struct VerbKeys {
    const wchar_t* verb;         // default value: the menu text
    const wchar_t* command;      // default value: the command line
    const wchar_t* placeholder;  // what Explorer replaces with the folder
};

// On a folder and on a drive, Explorer hands over the item clicked in %1.
inline constexpr VerbKeys kDirectoryVerb{L"Directory\\Shell\\ZOLT", L"Directory\\Shell\\ZOLT\\command", L"%1"};
inline constexpr VerbKeys kDriveVerb{L"Drive\\Shell\\ZOLT", L"Drive\\Shell\\ZOLT\\command", L"%1"};
// On the background of an open folder or of the desktop, the folder shown is in %V.
inline constexpr VerbKeys kDirectoryBackgroundVerb{L"Directory\\Background\\Shell\\ZOLT",
                                                   L"Directory\\Background\\Shell\\ZOLT\\command", L"%V"};
inline constexpr VerbKeys kDesktopBackgroundVerb{L"DesktopBackground\\Shell\\ZOLT",
                                                 L"DesktopBackground\\Shell\\ZOLT\\command", L"%V"};

// In the order they are written.
inline constexpr VerbKeys kAllVerbs[] = {kDirectoryVerb, kDriveVerb, kDirectoryBackgroundVerb, kDesktopBackgroundVerb};

}  // namespace setup_tool

#pragma once
// Where Explorer looks for the verbs, below HKEY_CLASSES_ROOT.
#include "classlib/text/joined_text.h"
#include "product/class_ids.h"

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

// The command on selected files and folders: Explorer drops the whole
// selection on the class below, whatever its number of items ("Player").
struct SelectionVerbKeys {
    const wchar_t* verb;        // default value: the menu text; MultiSelectModel
    const wchar_t* dropTarget;  // CLSID: the class that takes the drop
};

inline constexpr SelectionVerbKeys kFileSelectionVerb{L"*\\Shell\\ZOLTSelection",
                                                      L"*\\Shell\\ZOLTSelection\\DropTarget"};
inline constexpr SelectionVerbKeys kFolderSelectionVerb{L"Directory\\Shell\\ZOLTSelection",
                                                        L"Directory\\Shell\\ZOLTSelection\\DropTarget"};
inline constexpr SelectionVerbKeys kAllSelectionVerbs[] = {kFileSelectionVerb, kFolderSelectionVerb};

// The command's menu text in ZOLT.exe's string tables (IDS_ZOLT_SELECTION_MENU
// there), which the registry names by this number: it never changes.
inline constexpr int kSelectionMenuTextId = 640;

// The class (product::kSelectionClassText), served by ZOLT.exe itself: COM
// starts it with -Embedding.
inline constexpr auto kSelectionClassKeyText = classlib::JoinText(L"CLSID\\", product::kSelectionClassText);
inline constexpr auto kSelectionServerKeyText =
    classlib::JoinText(L"CLSID\\", product::kSelectionClassText, L"\\LocalServer32");
inline constexpr const wchar_t* kSelectionClassKey = kSelectionClassKeyText.Text;
inline constexpr const wchar_t* kSelectionServerKey = kSelectionServerKeyText.Text;

}  // namespace setup_tool

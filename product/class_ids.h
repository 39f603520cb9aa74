#pragma once
// The COM classes of ZOLT, each written once: as text for the registry and
// the package manifest (scripts read them from this file), and as a CLSID
// for the code.
#include "classlib/system/class_id.h"

namespace product {

// The class through which Explorer hands ZOLT.exe the items selected for the
// command that moves them into a new folder; ZOLT.exe is its local server.
inline constexpr wchar_t kSelectionClassText[] = L"{56F1BB29-B75B-45E9-964C-692830CE1DE4}";
inline constexpr CLSID kSelectionClassId = classlib::ClassIdFromText(kSelectionClassText);

// The commands of Windows 11's first context menu, served in process by
// ZOLTMenu.dll and named by the package's manifest: ZOLT on a folder, a
// drive or a background, and the move of selected items into a new folder.
inline constexpr wchar_t kFolderCommandClassText[] = L"{40A2C529-5C7C-4B42-8670-4606ABEFEBE9}";
inline constexpr CLSID kFolderCommandClassId = classlib::ClassIdFromText(kFolderCommandClassText);
inline constexpr wchar_t kSelectionCommandClassText[] = L"{7BEBEDA0-2C06-483C-B13F-D030783E39A1}";
inline constexpr CLSID kSelectionCommandClassId = classlib::ClassIdFromText(kSelectionCommandClassText);

}  // namespace product

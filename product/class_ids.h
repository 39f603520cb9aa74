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

}  // namespace product

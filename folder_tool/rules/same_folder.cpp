#include "folder_tool/rules/same_folder.h"

#include "classlib/system/same_text.h"
#include "classlib/text/path_arithmetic.h"

namespace folder_tool {

bool IsSameFolder(std::wstring_view a, std::wstring_view b) {
    a = classlib::WithoutTrailingBackslash(a);
    b = classlib::WithoutTrailingBackslash(b);
    if (a.empty() || b.empty()) return false;
    return classlib::SameTextIgnoringCase(a, b);
}

}  // namespace folder_tool

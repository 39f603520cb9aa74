#pragma once
// What paths below one target name on disk, for many paths at once: what
// lies directly in the target is listed once, so that a path whose first
// level is not there needs no look-up of its own.
#include <string>
#include <vector>

#include "classlib/system/folder_utils.h"

namespace folder_tool {

class TTargetFolders {
public:
    explicit TTargetFolders(std::wstring target);

    // As PathKindOf, for any path.
    classlib::TPathKind KindOf(const std::wstring& path) const;

private:
    std::wstring prefix_;              // the target and a backslash
    std::vector<std::wstring> names_;  // what lies directly in it, in ordinal order without regard to case
};

}  // namespace folder_tool

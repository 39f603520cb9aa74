#pragma once
// Whether paths below one target are folders, for many paths at once: the
// folders directly in the target are listed once, so that a path whose first
// level is not among them needs no look-up of its own.
#include <string>
#include <vector>

namespace folder_tool {

class TTargetFolders {
public:
    explicit TTargetFolders(std::wstring target);

    // As DirectoryExists, for any path.
    bool Exists(const std::wstring& path) const;

private:
    std::wstring prefix_;              // the target and a backslash
    std::vector<std::wstring> names_;  // the folders directly in it, in ordinal order without regard to case
};

}  // namespace folder_tool

#pragma once
// The shell notices for the folders that OK made, and the one to select.
#include <string>
#include <vector>

#include "folder_tool/rules/shell_notice.h"

namespace folder_tool {

class TNewFolderNotices {
public:
    explicit TNewFolderNotices(std::wstring target);

    // A folder was made (each level of a nested name is one).
    void FolderMade(const std::wstring& path);
    // After the last one: the notices for what was made, none when nothing
    // was. Up to kItemNoticeBound folders, each one and then the target;
    // past it, each folder that received new ones.
    std::vector<TShellNotice> TakeNotices();

    // The name of the first folder made directly in the target, or empty.
    const std::wstring& FirstNameInTarget() const { return firstNameInTarget_; }

private:
    std::wstring target_;
    std::vector<std::wstring> made_;  // in the order they were made, parents first
    std::wstring firstNameInTarget_;
};

}  // namespace folder_tool

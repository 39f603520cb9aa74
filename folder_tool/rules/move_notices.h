#pragma once
// The shell notices for the items that OK moved into a new folder, so that
// Explorer shows them gone from one folder and arrived in the other.
#include <string>
#include <vector>

#include "folder_tool/rules/shell_notice.h"

namespace folder_tool {

struct TMovedItem {
    std::wstring From;
    std::wstring To;
    bool IsFolder = false;
};

// The notices for `moved`, which left `oldFolder` for `newFolder`: a rename
// each up to kItemNoticeBound items, the two folders past it. None when
// nothing moved.
std::vector<TShellNotice> MoveNotices(const std::vector<TMovedItem>& moved, const std::wstring& oldFolder,
                                      const std::wstring& newFolder);

}  // namespace folder_tool

#pragma once
// Telling the shell of the items that OK moved into a new folder, so that
// Explorer shows them gone from one folder and arrived in the other.
#include <windows.h>

#include <string>
#include <vector>

#include "folder_tool/new_folder_notice.h"

namespace folder_tool {

struct TMovedItem {
    std::wstring From;
    std::wstring To;
    bool IsFolder = false;
};

// One shell change notice: a path, and for a rename the new path.
struct TShellNotice {
    LONG Event = 0;
    std::wstring Path;
    std::wstring NewPath;
    bool operator==(const TShellNotice&) const = default;
};

// Up to this many items, each is a rename from its old path to its new one;
// past it, Explorer is told that the two folders changed, two notices
// instead of thousands, each of which it would handle on its own. The same
// bound as for new folders.
inline constexpr size_t kItemNoticeBound = TNewFolderNotice::kFolderNotices;

// The notices for `moved`, which left `oldFolder` for `newFolder`. None
// when nothing moved.
std::vector<TShellNotice> MoveNotices(const std::vector<TMovedItem>& moved, const std::wstring& oldFolder,
                                      const std::wstring& newFolder);

// Queues the notices and flushes the queue once after the last, without
// waiting for Explorer.
void SendShellNotices(const std::vector<TShellNotice>& notices);

}  // namespace folder_tool

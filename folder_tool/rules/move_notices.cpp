#include "folder_tool/rules/move_notices.h"

namespace folder_tool {

std::vector<TShellNotice> MoveNotices(const std::vector<TMovedItem>& moved, const std::wstring& oldFolder,
                                      const std::wstring& newFolder) {
    std::vector<TShellNotice> notices;
    if (moved.empty()) return notices;
    if (moved.size() > kItemNoticeBound) {
        notices.push_back({TShellEvent::FolderChanged, oldFolder, {}});
        notices.push_back({TShellEvent::FolderChanged, newFolder, {}});
        return notices;
    }
    notices.reserve(moved.size());
    for (const TMovedItem& item : moved)
        notices.push_back({item.IsFolder ? TShellEvent::FolderRenamed : TShellEvent::ItemRenamed, item.From, item.To});
    return notices;
}

}  // namespace folder_tool

#include "folder_tool/move_notice.h"

#include <shlobj.h>

namespace folder_tool {

std::vector<TShellNotice> MoveNotices(const std::vector<TMovedItem>& moved, const std::wstring& oldFolder,
                                      const std::wstring& newFolder) {
    std::vector<TShellNotice> notices;
    if (moved.empty()) return notices;
    if (moved.size() > kItemNoticeBound) {
        notices.push_back({SHCNE_UPDATEDIR, oldFolder, {}});
        notices.push_back({SHCNE_UPDATEDIR, newFolder, {}});
        return notices;
    }
    notices.reserve(moved.size());
    for (const TMovedItem& item : moved)
        notices.push_back({item.IsFolder ? SHCNE_RENAMEFOLDER : SHCNE_RENAMEITEM, item.From, item.To});
    return notices;
}

void SendShellNotices(const std::vector<TShellNotice>& notices) {
    for (size_t i = 0; i < notices.size(); ++i) {
        const TShellNotice& notice = notices[i];
        const UINT flush = i + 1 == notices.size() ? SHCNF_FLUSHNOWAIT : 0;
        ::SHChangeNotify(notice.Event, SHCNF_PATHW | flush, notice.Path.c_str(),
                         notice.NewPath.empty() ? nullptr : notice.NewPath.c_str());
    }
}

}  // namespace folder_tool

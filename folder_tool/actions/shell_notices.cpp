#include "folder_tool/actions/shell_notices.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "classlib/system/folder_utils.h"

namespace folder_tool {

namespace {

LONG ShellEventId(TShellEvent event) {
    switch (event) {
        case TShellEvent::FolderMade: return SHCNE_MKDIR;
        case TShellEvent::ItemRenamed: return SHCNE_RENAMEITEM;
        case TShellEvent::FolderRenamed: return SHCNE_RENAMEFOLDER;
        case TShellEvent::FolderChanged: break;
    }
    return SHCNE_UPDATEDIR;
}

}  // namespace

void SendShellNotices(const std::vector<TShellNotice>& notices) {
    for (size_t i = 0; i < notices.size(); ++i) {
        const TShellNotice& notice = notices[i];
        const UINT flush = i + 1 == notices.size() ? SHCNF_FLUSHNOWAIT : 0;
        const std::wstring path = classlib::ExpandFileName(notice.Path);
        const std::wstring newPath = notice.NewPath.empty() ? std::wstring() : classlib::ExpandFileName(notice.NewPath);
        ::SHChangeNotify(ShellEventId(notice.Event), SHCNF_PATHW | flush, path.c_str(),
                         newPath.empty() ? nullptr : newPath.c_str());
    }
}

}  // namespace folder_tool

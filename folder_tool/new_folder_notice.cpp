#include "folder_tool/new_folder_notice.h"

#include <shlobj.h>

#include <set>
#include <utility>

#include "classlib/system/folder_utils.h"
#include "folder_tool/folder_creation.h"

namespace folder_tool {

namespace {

// The folder that holds `path`, a part of it; a drive's root keeps its
// backslash (D: alone names the drive's current folder).
std::wstring_view ParentOf(std::wstring_view path) {
    const size_t last = path.find_last_of(L'\\');
    if (last == std::wstring_view::npos) return path;
    return path.substr(0, last > 0 && path[last - 1] == L':' ? last + 1 : last);
}

}  // namespace

void SendShellNotice(LONG event, const std::wstring& path, bool flush) {
    // The shell does not resolve "." and ".." itself.
    ::SHChangeNotify(event, SHCNF_PATHW | (flush ? SHCNF_FLUSHNOWAIT : 0), classlib::ExpandFileName(path).c_str(),
                     nullptr);
}

TNewFolderNotice::TNewFolderNotice(std::wstring target, ShellNoticeFn send)
    : target_(std::move(target)), send_(std::move(send)) {}

void TNewFolderNotice::FolderMade(const std::wstring& path) {
    made_.push_back(path);
    if (firstNameInTarget_.empty()) firstNameInTarget_ = NameDirectlyIn(target_, path);
}

void TNewFolderNotice::Finish() {
    if (made_.empty()) return;
    std::vector<std::pair<LONG, std::wstring>> notices;
    if (made_.size() <= kFolderNotices) {
        // Explorer shows each new folder as it hears of it.
        for (std::wstring& path : made_) notices.emplace_back(SHCNE_MKDIR, std::move(path));
        notices.emplace_back(SHCNE_UPDATEDIR, target_);
    } else {
        // A notice costs the shell a look-up of the path, so a long list is
        // told as one update of each folder that received new ones. A folder
        // made here itself is new to every window, and is shown with its
        // parent's update.
        const std::set<std::wstring_view> made(made_.begin(), made_.end());
        std::set<std::wstring_view> updated;
        for (const std::wstring& path : made_) {
            const std::wstring_view parent = ParentOf(path);
            if (made.count(parent) == 0 && updated.insert(parent).second)
                notices.emplace_back(SHCNE_UPDATEDIR, std::wstring(parent));
        }
    }
    made_.clear();
    for (size_t i = 0; i < notices.size(); ++i) send_(notices[i].first, notices[i].second, i + 1 == notices.size());
}

}  // namespace folder_tool

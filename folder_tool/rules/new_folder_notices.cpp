#include "folder_tool/rules/new_folder_notices.h"

#include <set>
#include <string_view>
#include <utility>

#include "classlib/text/path_arithmetic.h"

namespace folder_tool {

TNewFolderNotices::TNewFolderNotices(std::wstring target) : target_(std::move(target)) {}

void TNewFolderNotices::FolderMade(const std::wstring& path) {
    made_.push_back(path);
    if (firstNameInTarget_.empty()) firstNameInTarget_ = classlib::NameDirectlyIn(target_, path);
}

std::vector<TShellNotice> TNewFolderNotices::TakeNotices() {
    std::vector<TShellNotice> notices;
    if (made_.empty()) return notices;
    if (made_.size() <= kItemNoticeBound) {
        // Explorer shows each new folder as it hears of it.
        for (std::wstring& path : made_) notices.push_back({TShellEvent::FolderMade, std::move(path), {}});
        notices.push_back({TShellEvent::FolderChanged, target_, {}});
    } else {
        // A notice costs the shell a look-up of the path, so a long list is
        // told as one update of each folder that received new ones. A folder
        // made here itself is new to every window, and is shown with its
        // parent's update.
        const std::set<std::wstring_view> made(made_.begin(), made_.end());
        std::set<std::wstring_view> updated;
        for (const std::wstring& path : made_) {
            const std::wstring_view parent = classlib::ParentFolder(path);
            if (made.count(parent) == 0 && updated.insert(parent).second)
                notices.push_back({TShellEvent::FolderChanged, std::wstring(parent), {}});
        }
    }
    made_.clear();
    return notices;
}

}  // namespace folder_tool

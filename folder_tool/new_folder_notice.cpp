#include "folder_tool/new_folder_notice.h"

#include <shlobj.h>

#include <utility>

#include "folder_tool/folder_creation.h"

namespace folder_tool {

namespace {

// The path with "." and ".." resolved as the file system resolved them when
// it made the folder; the shell does not resolve them itself.
std::wstring FullPath(const std::wstring& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

}  // namespace

void SendShellNotice(LONG event, const std::wstring& path) {
    ::SHChangeNotify(event, SHCNF_PATHW | SHCNF_FLUSHNOWAIT, FullPath(path).c_str(), nullptr);
}

TNewFolderNotice::TNewFolderNotice(std::wstring target, ShellNoticeFn send)
    : target_(std::move(target)), send_(std::move(send)) {}

void TNewFolderNotice::FolderMade(const std::wstring& path) {
    anyMade_ = true;
    send_(SHCNE_MKDIR, path);
    if (firstNameInTarget_.empty()) firstNameInTarget_ = NameDirectlyIn(target_, path);
}

void TNewFolderNotice::Finish() {
    if (anyMade_) send_(SHCNE_UPDATEDIR, target_);
}

}  // namespace folder_tool

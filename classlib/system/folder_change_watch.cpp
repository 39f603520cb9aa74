#include "classlib/system/folder_change_watch.h"

#include "classlib/text/path_arithmetic.h"

namespace classlib {

namespace {

UniqueChangeNotification WatchNames(const std::wstring& folder, DWORD which) {
    return UniqueChangeNotification(::FindFirstChangeNotificationW(folder.c_str(), FALSE, which));
}

}  // namespace

bool TFolderChangeWatch::ChangedSinceLastCall(const std::wstring& folder) {
    if (folder == folder_ && watching_ && !Signalled()) return false;
    Watch(folder);
    return true;
}

void TFolderChangeWatch::Stop() {
    watching_ = false;
    inFolder_ = UniqueChangeNotification();
    inParent_ = UniqueChangeNotification();
}

bool TFolderChangeWatch::Signalled() const {
    // One look at both: a keystroke pays for one call into the system.
    const HANDLE handles[] = {inFolder_.get(), inParent_.get()};
    return ::WaitForMultipleObjects(inParent_ ? 2 : 1, handles, FALSE, 0) != WAIT_TIMEOUT;
}

void TFolderChangeWatch::Watch(const std::wstring& folder) {
    // Watched afresh, not re-armed: a handle follows the folder it opened,
    // which may since have been renamed away and replaced. Watched before
    // the caller looks anything up, so that no later change goes unseen.
    folder_ = folder;
    // In the folder a file counts as well, since it holds its name; in the
    // parent only the folder itself matters.
    inFolder_ = WatchNames(folder, FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_FILE_NAME);
    const std::wstring parent(ParentFolder(folder));
    inParent_ = parent.empty() ? UniqueChangeNotification() : WatchNames(parent, FILE_NOTIFY_CHANGE_DIR_NAME);
    watching_ = inFolder_ && (parent.empty() || inParent_);
}

}  // namespace classlib

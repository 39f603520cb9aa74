#pragma once
// Whether the folders and files in a folder may have changed on disk, asked without
// waiting: change notifications on the folder and on the folder that holds
// it, so that the folder's own removal, renaming or replacement counts too.
#include <string>

#include "classlib/system/unique_handle.h"

namespace classlib {

class TFolderChangeWatch {
public:
    // True when `folder` is not the folder asked about last time (it is
    // watched from now on), when it cannot be watched, and when since the
    // last call a folder or a file directly in it, or the folder itself, has
    // been made, removed or renamed. Changes deeper down do not count.
    bool ChangedSinceLastCall(const std::wstring& folder);
    // Closes the watch: an open handle keeps a removed folder pending
    // deletion, so that it still looks present. The next call watches again.
    void Stop();

private:
    void Watch(const std::wstring& folder);
    bool Signalled() const;

    std::wstring folder_;
    bool watching_ = false;
    UniqueChangeNotification inFolder_;
    UniqueChangeNotification inParent_;  // none for a root
};

}  // namespace classlib

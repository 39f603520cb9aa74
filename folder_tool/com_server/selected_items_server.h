#pragma once
// ZOLT as the local server of its class: Explorer starts it with
// -Embedding, makes the class's one object, a drop target, and drops the
// selected items on it.
#include <windows.h>

#include <string>
#include <vector>

#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"
#include "folder_tool/com_server/drop_target.h"

namespace folder_tool {

// How long a start by COM waits for its drop before it ends unseen.
inline constexpr DWORD kNoDropMs = 8000;

// Joins a single-threaded apartment and offers the class for one use while
// it lives. Throws a classlib::Exception, which names the call and its
// error, when either cannot be done.
class TSelectedItemsServer {
public:
    TSelectedItemsServer();

    // Handles the thread's messages, COM's calls among them, until the drop
    // has arrived or `limitMs` has passed. The dropped paths, or none.
    std::vector<std::wstring> WaitForDrop(DWORD limitMs);

private:
    // Declared first, so that it goes last: leaving the apartment releases
    // what clients still hold of the objects.
    classlib::ComApartment apartment_;
    classlib::ComPtr<TSelectedItemsDropTarget> target_;
    classlib::UniqueClassRegistration registration_;
};

}  // namespace folder_tool

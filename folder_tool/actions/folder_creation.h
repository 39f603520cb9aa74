#pragma once
// What OK does with the target and the typed name or list: create every
// folder with its missing parents.
#include <functional>
#include <string>
#include <string_view>

#include "classlib/system/folder_utils.h"

namespace folder_tool {

// Told the path of each folder that could not be created, before the next
// one is tried.
using CreationFailedFn = std::function<void(const std::wstring& path)>;

// Creates target + "\" + name (classlib::JoinPath). True when it exists
// afterwards. `onMade` hears of every level made.
bool CreateNamedFolder(std::wstring_view target, std::wstring_view name, const CreationFailedFn& onFailure,
                       const classlib::FolderMadeFn& onMade = nullptr);

// Creates target + "\" + line for every line of the list, in order. True when
// at least one line succeeded.
bool CreateListedFolders(std::wstring_view target, std::wstring_view text, const CreationFailedFn& onFailure,
                         const classlib::FolderMadeFn& onMade = nullptr);

}  // namespace folder_tool

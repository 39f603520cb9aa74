#pragma once
// What OK does with the target and the typed name or list: create every
// folder with its missing parents.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "classlib/text/middle_ellipsis.h"

namespace folder_tool {

// Told the path of each folder that could not be created, before the next
// one is tried.
using CreationFailedFn = std::function<void(const std::wstring& path)>;

// target + "\" + name, one trailing backslash of the target dropped: D:\ and
// x give D:\x.
std::wstring NamedFolderPath(std::wstring_view target, std::wstring_view name);

// Creates NamedFolderPath(target, name). True when it exists afterwards.
// `onMade` hears of every level made.
bool CreateNamedFolder(std::wstring_view target, std::wstring_view name, const CreationFailedFn& onFailure,
                       const classlib::FolderMadeFn& onMade = nullptr);

// Creates target + "\" + line for every line of the list, in order. True when
// at least one line succeeded.
bool CreateListedFolders(std::wstring_view target, std::wstring_view text, const CreationFailedFn& onFailure,
                         const classlib::FolderMadeFn& onMade = nullptr);

// The name of a folder that the creation made directly in `target`, or
// empty when `path` lies deeper or elsewhere.
std::wstring_view NameDirectlyIn(std::wstring_view target, std::wstring_view path);

// A message about paths that failed: the text `textId` with, for its %1,
// each path on a line of its own, at most kListedFailures of them and a
// count of the rest. A path wider than `maxLineWidth`, as `width` measures
// it, is shortened in its middle, so that the box fits the screen and still
// shows where each path starts and what name it ends with.
inline constexpr size_t kListedFailures = 20;
std::wstring PathListText(unsigned textId, const std::vector<std::wstring>& paths, int maxLineWidth,
                          const classlib::TextWidthFn& width);

// The message for the folders that could not be created.
std::wstring CreationFailedText(const std::vector<std::wstring>& paths, int maxLineWidth,
                                const classlib::TextWidthFn& width);

}  // namespace folder_tool

#pragma once
// The messages of OK about the paths it could not make or move.
#include <cstddef>
#include <string>
#include <vector>

#include "classlib/text/middle_ellipsis.h"

namespace folder_tool {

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

// The message for the items that could not be moved.
std::wstring MoveFailedText(const std::vector<std::wstring>& paths, int maxLineWidth,
                            const classlib::TextWidthFn& width);

}  // namespace folder_tool

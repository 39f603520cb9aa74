#pragma once
// The one sender of shell change notices, for both commands.
#include <vector>

#include "folder_tool/rules/shell_notice.h"

namespace folder_tool {

// Tells the shell of each notice in turn, with its paths made full ("." and
// ".." resolved, which the shell does not do itself), and flushes the queue
// once after the last, without waiting for Explorer.
void SendShellNotices(const std::vector<TShellNotice>& notices);

}  // namespace folder_tool

#pragma once
// Telling the shell of the folders that OK made, so that Explorer shows them
// at once, and remembering the one to select.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace folder_tool {

// Sends one shell change notice (SHCNE_MKDIR, SHCNE_UPDATEDIR) for a path.
// The shell queues it; `flush` starts delivering every notice queued.
using ShellNoticeFn = std::function<void(LONG event, const std::wstring& path, bool flush)>;

// The real notice: SHChangeNotify with the full path, never waiting.
void SendShellNotice(LONG event, const std::wstring& path, bool flush);

class TNewFolderNotice {
public:
    // Up to this many folders made in one OK, the shell hears of each one;
    // past it, of each folder that received new ones (see Finish).
    static constexpr size_t kFolderNotices = 64;

    TNewFolderNotice(std::wstring target, ShellNoticeFn send);

    // A folder was made (each level of a nested name is one).
    void FolderMade(const std::wstring& path);
    // After the last one: tells the shell of what was made, flushing once at
    // the end, when anything was made at all.
    void Finish();

    // The name of the first folder made directly in the target, or empty.
    const std::wstring& FirstNameInTarget() const { return firstNameInTarget_; }

private:
    std::wstring target_;
    ShellNoticeFn send_;
    std::vector<std::wstring> made_;  // in the order they were made, parents first
    std::wstring firstNameInTarget_;
};

}  // namespace folder_tool

#pragma once
// Telling the shell of the folders that OK made, so that Explorer shows them
// at once, and remembering the one to select.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace folder_tool {

// Sends one shell change notice (SHCNE_MKDIR, SHCNE_UPDATEDIR) for a path.
using ShellNoticeFn = std::function<void(LONG event, const std::wstring& path)>;

// The real notice: SHChangeNotify with the full path, without waiting.
void SendShellNotice(LONG event, const std::wstring& path);

class TNewFolderNotice {
public:
    TNewFolderNotice(std::wstring target, ShellNoticeFn send);

    // A folder was made (each level of a nested name is one): tells the shell.
    void FolderMade(const std::wstring& path);
    // After the last one: tells the shell that the target changed, when
    // anything was made at all.
    void Finish();

    // The name of the first folder made directly in the target, or empty.
    const std::wstring& FirstNameInTarget() const { return firstNameInTarget_; }

private:
    std::wstring target_;
    ShellNoticeFn send_;
    bool anyMade_ = false;
    std::wstring firstNameInTarget_;
};

}  // namespace folder_tool

#pragma once
// Selecting a new folder in the open window that shows its parent, the way
// Explorer does after its own New folder. The windows come through a small
// interface, so that the choice can be tried without a shell.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace folder_tool {

// An open folder window.
class TFolderWindow {
public:
    virtual ~TFolderWindow() = default;
    virtual HWND Handle() = 0;
    // The file-system folder it shows, or empty when it shows none.
    virtual std::wstring FolderPath() = 0;
    // Selects, focuses and scrolls to the item `name` and deselects the
    // rest; false when that could not be done.
    virtual bool SelectItem(const std::wstring& name) = 0;
};

class TFolderWindows {
public:
    virtual ~TFolderWindows() = default;
    virtual std::vector<std::unique_ptr<TFolderWindow>> Open() = 0;
};

// Selects `name` in the one window that shows `target`: `preferred` (the
// window the program was started from) when it does, else the first one
// found. True when a window selected it. Does nothing for an empty name.
bool SelectNewFolder(TFolderWindows& windows, const std::wstring& target, const std::wstring& name, HWND preferred);

}  // namespace folder_tool

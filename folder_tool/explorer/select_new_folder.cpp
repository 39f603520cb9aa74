#include "folder_tool/explorer/select_new_folder.h"

#include "folder_tool/rules/same_folder.h"

namespace folder_tool {

bool SelectNewFolder(TFolderWindows& windows, const std::wstring& target, const std::wstring& name, HWND preferred) {
    if (name.empty()) return false;
    const std::vector<std::unique_ptr<TFolderWindow>> open = windows.Open();
    TFolderWindow* chosen = nullptr;
    for (const auto& window : open) {
        if (!IsSameFolder(window->FolderPath(), target)) continue;
        const bool isPreferred = preferred != nullptr && window->Handle() == preferred;
        if (chosen == nullptr || isPreferred) chosen = window.get();
        if (isPreferred) break;
    }
    return chosen != nullptr && chosen->SelectItem(name);
}

}  // namespace folder_tool

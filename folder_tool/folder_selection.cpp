#include "folder_tool/folder_selection.h"

#include "classlib/system/same_text.h"

namespace folder_tool {

namespace {

std::wstring_view WithoutTrailingBackslash(std::wstring_view path) {
    if (path.size() > 1 && path.back() == L'\\' && path[path.size() - 2] != L':') path.remove_suffix(1);
    return path;
}

}  // namespace

bool IsSameFolder(std::wstring_view a, std::wstring_view b) {
    a = WithoutTrailingBackslash(a);
    b = WithoutTrailingBackslash(b);
    if (a.empty() || b.empty()) return false;
    return classlib::SameTextIgnoringCase(a, b);
}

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

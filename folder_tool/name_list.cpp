#include "folder_tool/name_list.h"

#include "folder_tool/folder_name_rules.h"

namespace folder_tool {

bool NameLines::Next(std::wstring_view& line) noexcept {
    if (rest_.empty()) return false;
    const size_t end = rest_.find_first_of(L"\r\n");
    line = rest_.substr(0, end);
    if (end == std::wstring_view::npos) {
        rest_ = {};
        return true;
    }
    const size_t breakLength = rest_.substr(end, 2) == L"\r\n" ? 2 : 1;
    rest_.remove_prefix(end + breakLength);
    return true;
}

bool IsSingleNameAcceptable(std::wstring_view target, std::wstring_view name, const FolderExistsFn& folderExists) {
    if (name.empty() || !IsValidFolderName(name)) return false;
    std::wstring path(target);
    if (!folderExists(path)) return false;
    path += L'\\';
    path.append(name);
    return !folderExists(path);
}

bool IsNameListAcceptable(std::wstring_view target, std::wstring_view text, const FolderExistsFn& folderExists) {
    // The verdict is the same whichever is tested first; a missing target
    // spares a look-up per line.
    std::wstring path(target);
    if (!folderExists(path)) return false;
    path += L'\\';
    const size_t prefixLength = path.size();
    NameLines lines(text);
    for (std::wstring_view line; lines.Next(line);) {
        if (line.empty()) return false;
        path.resize(prefixLength);  // keeps the storage: no allocation per line
        path.append(line);
        if (folderExists(path) || !IsValidFolderName(line)) return false;
    }
    return true;
}

}  // namespace folder_tool

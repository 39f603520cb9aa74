#include "folder_tool/actions/folder_creation.h"

#include "classlib/text/path_arithmetic.h"
#include "folder_tool/rules/name_lines.h"

namespace folder_tool {

namespace {

bool CreateOne(const std::wstring& path, const CreationFailedFn& onFailure, const classlib::FolderMadeFn& onMade) {
    if (classlib::ForceDirectories(path, onMade)) return true;
    onFailure(path);
    return false;
}

}  // namespace

bool CreateNamedFolder(std::wstring_view target, std::wstring_view name, const CreationFailedFn& onFailure,
                       const classlib::FolderMadeFn& onMade) {
    return CreateOne(classlib::JoinPath(target, name), onFailure, onMade);
}

bool CreateListedFolders(std::wstring_view target, std::wstring_view text, const CreationFailedFn& onFailure,
                         const classlib::FolderMadeFn& onMade) {
    // One buffer for every line: the target's part stays, the line changes.
    std::wstring path = classlib::JoinPath(target, L"");
    const size_t prefixLength = path.size();
    bool anySucceeded = false;
    NameLines lines(text);
    for (std::wstring_view line; lines.Next(line);) {
        path.resize(prefixLength);
        path.append(line);
        if (CreateOne(path, onFailure, onMade)) anySucceeded = true;
    }
    return anySucceeded;
}

}  // namespace folder_tool

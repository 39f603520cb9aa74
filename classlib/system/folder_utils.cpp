#include "classlib/system/folder_utils.h"

#include <windows.h>

#include <vector>

#include "classlib/system/unique_handle.h"
#include "classlib/text/long_path.h"

namespace classlib {

TPathKind PathKindOf(const std::wstring& path) {
    const std::wstring callPath = FileCallPath(path);
    const DWORD attributes = ::GetFileAttributesW(callPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return TPathKind::Missing;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return TPathKind::File;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return TPathKind::Folder;
    // A link to a folder is only as good as its target; a broken one still
    // holds its name.
    const UniqueFile target(::CreateFileW(callPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return target ? TPathKind::Folder : TPathKind::File;
}

bool DirectoryExists(const std::wstring& path) { return PathKindOf(path) == TPathKind::Folder; }

std::wstring ExpandFileName(const std::wstring& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

std::wstring FileCallPath(const std::wstring& path) {
    if (path.size() < kLongPathLength) return path;
    return LongPathForm(ExpandFileName(path));
}

bool CreateDir(const std::wstring& path) { return ::CreateDirectoryW(FileCallPath(path).c_str(), nullptr) != FALSE; }

namespace {

// Length of the folder part: everything up to and including the last
// backslash or colon (0 when there is none).
size_t FolderPartLength(std::wstring_view path) {
    const size_t last = path.find_last_of(L"\\:");
    return last == std::wstring_view::npos ? 0 : last + 1;
}

}  // namespace

bool ForceDirectories(const std::wstring& path, const FolderMadeFn& onMade) {
    const auto make = [&onMade](const std::wstring& level) {
        if (!CreateDir(level)) return false;
        if (onMade) onMade(level);
        return true;
    };
    // The usual case, a new folder in an existing one, costs one call; the
    // walk below runs only when that fails. A path whose parent part is empty
    // (relative or root-relative) is left to the walk, which refuses it.
    std::wstring level(path, 0, !path.empty() && path.back() == L'\\' ? path.size() - 1 : path.size());
    size_t parentLength = FolderPartLength(level);
    if (parentLength > 0 && level[parentLength - 1] == L'\\') --parentLength;
    if (parentLength > 0 && make(level)) return true;

    // Every level visited is a prefix of `path`, so the walk up keeps only
    // lengths. It is a loop, not recursion: a long path has thousands of levels.
    std::vector<size_t> levelsToCreate;  // deepest first
    size_t length = path.size();
    bool ok = false;
    for (;;) {
        if (length > 0 && path[length - 1] == L'\\') --length;
        level.assign(path, 0, length);
        if (DirectoryExists(level)) {
            ok = true;
            break;
        }
        const size_t folderPart = FolderPartLength(level);
        if (length < 3 || folderPart == length) {
            ok = make(level);
            break;
        }
        levelsToCreate.push_back(length);
        length = folderPart;
    }
    for (; ok && !levelsToCreate.empty(); levelsToCreate.pop_back()) {
        level.assign(path, 0, levelsToCreate.back());
        ok = make(level);
    }
    return ok;
}

}  // namespace classlib

#pragma once
// Folder helpers: existence test, single-folder and create-with-parents, at
// any length of path.
#include <functional>
#include <string>

namespace classlib {

// What a path names on disk. A link counts as a folder only when its target
// can be opened; anything else that holds the name counts as a file.
enum class TPathKind { Missing, Folder, File };
TPathKind PathKindOf(const std::wstring& path);

// True only for an existing folder, as PathKindOf tells it.
bool DirectoryExists(const std::wstring& path);

// The full path with "." and ".." resolved, as the file system resolves
// them; the path as given when it cannot be resolved.
std::wstring ExpandFileName(const std::wstring& path);

// The path as the file calls should receive it: a long one (LongPathForm's
// threshold) made full and then extended ("\\?\", "\\?\UNC\"), so that
// Windows takes it at any length; a shorter one as it is. The program keeps
// showing and passing on the ordinary path; only the calls get this form.
std::wstring FileCallPath(const std::wstring& path);

// Creates exactly one folder with default security.
bool CreateDir(const std::wstring& path);

// Told the path of each folder as it is made, parents first.
using FolderMadeFn = std::function<void(const std::wstring& path)>;

// Creates a folder and every missing parent. An existing folder is success.
// Levels created before a failure are left in place.
bool ForceDirectories(const std::wstring& path, const FolderMadeFn& onMade = nullptr);

}  // namespace classlib

#pragma once
// Arithmetic on the text of Windows paths, without asking the disk: roots,
// parents, joins. A drive root keeps its backslash throughout: "D:" alone
// names the drive's current folder, not its root.
#include <cstddef>
#include <string>
#include <string_view>

namespace classlib {

// Length of the part of a full path that no item can leave: "D:\", or
// "\\server\share\" (the whole path when it ends with the share); 0 when the
// path is not a full one.
size_t RootLength(std::wstring_view path);

// The path without one trailing backslash, unless the backslash is a drive
// root's.
std::wstring_view WithoutTrailingBackslash(std::wstring_view path);

// The folder that holds `path` (one trailing backslash ignored): D:\work
// gives D:\. Empty for a root (D:\, \\server\share) and for a path without a
// folder.
std::wstring_view ParentFolder(std::wstring_view path);

// folder + "\" + name, one trailing backslash of the folder dropped: D:\ and
// x give D:\x.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// The name of an item directly in `folder` (JoinPath(folder, name) ==
// path), or empty when `path` lies deeper or elsewhere.
std::wstring_view NameDirectlyIn(std::wstring_view folder, std::wstring_view path);

}  // namespace classlib

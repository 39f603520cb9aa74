#pragma once
// The form in which a path reaches the system's file calls. Without the
// extended-length form "\\?\" Windows refuses a folder whose path has 248
// characters or more (room for an 8.3 name below MAX_PATH, 260, is kept) and
// a file at 260; with it, paths of up to 32,767 characters work. The rest of
// the program keeps the ordinary form, which users read.
#include <cstddef>
#include <string>
#include <string_view>

namespace classlib {

// From this length on a path takes the extended form: the folder calls' limit,
// which is also below the file calls' one, so one threshold serves both.
inline constexpr std::size_t kLongPathLength = 248;

// `fullPath` (a full path as GetFullPathNameW gives it: no "." or ".." steps,
// backslashes only) as the file calls should receive it. Shorter than
// kLongPathLength, already extended ("\\?\") or a device path ("\\.\"), or
// not a full path at all: the path itself. Otherwise "\\?\" and the path,
// and "\\?\UNC\server\share\..." for a share ("\\server\share\...").
std::wstring LongPathForm(std::wstring_view fullPath);

}  // namespace classlib

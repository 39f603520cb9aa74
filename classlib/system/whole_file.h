#pragma once
// A file read whole and replaced whole, as a settings file is. Both wait a
// moment for a file that another program holds. The replacement is never
// half-written where a file can be made beside it, and the file stays the
// same file: a symbolic link keeps naming it, and it keeps its attributes,
// security and other streams. Paths are given in their ordinary form, at any
// length.
#include <windows.h>

#include <string>

namespace classlib {

// The whole content of the file in `bytes`, or the system's error code. A
// missing file, or a file in a missing folder, reads as empty; a file of
// more than `maxBytes` is ERROR_FILE_TOO_LARGE.
DWORD ReadWholeFile(const std::wstring& path, LONGLONG maxBytes, std::string& bytes);

// Puts `bytes` in the place of the file that `path` names in the end
// (through links), or returns the system's error code and leaves the file as
// it was. A read-only file, or a folder in its place, is refused at once.
// The new content is written beside the file and then takes its place; where
// the folder takes no new file, the file's own content is replaced instead.
DWORD ReplaceWholeFile(const std::wstring& path, const std::string& bytes);

}  // namespace classlib

#pragma once
// Files read and written whole: the settings file, the saved lists.
#include <cstddef>
#include <string>

namespace classlib {

// The system's error code of a failed call; 0 is success.
using TFileError = unsigned long;

// Reads the whole file into `bytes`. A file larger than `maxBytes` is refused
// (ERROR_FILE_TOO_LARGE), so that memory stays bounded.
TFileError ReadWholeFile(const std::wstring& path, std::size_t maxBytes, std::string& bytes);

// Replaces the file, or makes it, with `bytes`. They are written beside it
// and then take its place, so that a failure or a sign-out in between leaves
// the old file whole; a file that another program holds is waited for up to
// a second. A read-only file, or a folder in its place, is refused.
TFileError ReplaceWholeFile(const std::wstring& path, const std::string& bytes);

}  // namespace classlib

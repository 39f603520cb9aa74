#pragma once
// Whole files as bytes, text as the bytes of a UTF-16 file, and a file held
// the way another program that shares nothing holds it.
#include <optional>
#include <string>

#include "classlib/system/unique_handle.h"

namespace test_support {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Replaces the file's content; false when any step fails.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);

// The text in UTF-16, little- or big-endian, without a byte order mark:
// fixtures made here rather than by the code under test.
std::string Utf16Bytes(const std::wstring& text, bool bigEndian);

// Opens (or creates) the file for reading and writing with no sharing, so
// every other open fails until the handle goes.
classlib::UniqueFile HoldExclusively(const std::wstring& path);

}  // namespace test_support

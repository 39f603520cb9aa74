#pragma once
// Whole files as bytes, and a file held the way another program that shares
// nothing holds it.
#include <optional>
#include <string>

#include "classlib/system/unique_handle.h"

namespace test_support {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Replaces the file's content; false when any step fails.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);

// Opens (or creates) the file for reading and writing with no sharing, so
// every other open fails until the handle goes.
classlib::UniqueFile HoldExclusively(const std::wstring& path);

}  // namespace test_support

#pragma once
// Reading the verb keys back below HKEY_CLASSES_ROOT.
#include <optional>
#include <string>

namespace test_support {

// The key's default value when it is a REG_SZ, or nothing when the key or the
// value is missing.
std::optional<std::wstring> ClassesRootDefault(const std::wstring& path);

bool ClassesRootKeyExists(const std::wstring& path);

}  // namespace test_support

#pragma once
// Reading registry keys back, below HKEY_CLASSES_ROOT or a scratch root.
#include <windows.h>

#include <optional>
#include <string>

namespace test_support {

// The REG_SZ value `name` (the default value when empty) of the key, or
// nothing when the key or the value is missing. A value of another type, or
// whose stored size does not count exactly one terminating null, fails the
// running test.
std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& path, const wchar_t* name = L"");

bool RegistryKeyExists(HKEY root, const std::wstring& path);

}  // namespace test_support

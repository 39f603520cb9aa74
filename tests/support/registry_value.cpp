#include "tests/support/registry_value.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/system/unique_handle.h"

namespace test_support {

std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& path, const wchar_t* name) {
    classlib::UniqueHkey key;
    if (::RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << path;
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\xFFFF');
    EXPECT_EQ(::RegQueryValueExW(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &size),
              ERROR_SUCCESS);
    const std::size_t chars = size / sizeof(wchar_t);
    EXPECT_EQ(size % sizeof(wchar_t), 0u) << path;
    EXPECT_TRUE(chars > 0 && data[chars - 1] == L'\0') << path << ": size leaves out the null";
    std::wstring text(data.data(), chars > 0 ? chars - 1 : 0);
    EXPECT_EQ(text.find(L'\0'), std::wstring::npos) << path << ": size counts more than one null";
    return text;
}

bool RegistryKeyExists(HKEY root, const std::wstring& path) {
    classlib::UniqueHkey key;
    return ::RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

}  // namespace test_support

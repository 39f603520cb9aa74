#include "tests/support/redirected_shell_folder.h"

#include <gtest/gtest.h>

namespace test_support {

namespace {

constexpr wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

}  // namespace

RedirectedShellFolder::RedirectedShellFolder(HKEY root, const wchar_t* valueName, const std::wstring& path)
    : valueName_(valueName) {
    EXPECT_EQ(::RegOpenKeyExW(root, kShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, key_.put()), ERROR_SUCCESS);
    wchar_t old[MAX_PATH * 2];
    DWORD size = sizeof(old);
    if (::RegGetValueW(key_.get(), nullptr, valueName_, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr,
                       old, &size) == ERROR_SUCCESS)
        old_ = old;
    Set(path);
}

RedirectedShellFolder::~RedirectedShellFolder() {
    if (old_)
        Set(*old_);
    else
        ::RegDeleteValueW(key_.get(), valueName_);
}

void RedirectedShellFolder::Set(const std::wstring& path) {
    const auto bytes = static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(
        ::RegSetValueExW(key_.get(), valueName_, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path.c_str()), bytes),
        ERROR_SUCCESS);
}

}  // namespace test_support

#pragma once
// Points one of the shell's folders (a value of "User Shell Folders") at
// another place for the life of the object, and puts the old value back.
// The shell reads these values afresh, in this process and in programs it
// starts, so tests can give the program a settings folder of their own.
#include <windows.h>

#include <optional>
#include <string>

#include "classlib/system/unique_handle.h"

namespace test_support {

class RedirectedShellFolder {
public:
    // root: HKEY_CURRENT_USER (e.g. "AppData") or HKEY_LOCAL_MACHINE ("Common AppData").
    RedirectedShellFolder(HKEY root, const wchar_t* valueName, const std::wstring& path);
    ~RedirectedShellFolder();
    RedirectedShellFolder(const RedirectedShellFolder&) = delete;
    RedirectedShellFolder& operator=(const RedirectedShellFolder&) = delete;

private:
    void Set(const std::wstring& path);

    classlib::UniqueHkey key_;
    const wchar_t* valueName_;
    std::optional<std::wstring> old_;
};

}  // namespace test_support

#pragma once
// Registry object: one root key and at most one open key below it.
#include <windows.h>

#include <string>

#include "classlib/system/unique_handle.h"

namespace classlib {

class TRegistry {
public:
    explicit TRegistry(HKEY rootKey) noexcept : rootKey_(rootKey) {}

    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    [[nodiscard]] bool OpenKey(const std::wstring& path, bool canCreate);
    void WriteString(const std::wstring& name, const std::wstring& value);
    void CloseKey() noexcept { currentKey_.reset(); }
    [[nodiscard]] bool DeleteKey(const std::wstring& path);

private:
    HKEY rootKey_;  // predefined or caller-owned; never closed here
    UniqueHkey currentKey_;
};

}  // namespace classlib

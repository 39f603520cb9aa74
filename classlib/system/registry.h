#pragma once
// Registry object: one root key and at most one open key below it.
#include <windows.h>

#include <string>

#include "classlib/system/exception.h"
#include "classlib/system/unique_handle.h"

namespace classlib {

// A failed registry call; the message carries the system's reason.
class ERegistryException : public Exception {
public:
    ERegistryException(std::wstring message, LSTATUS error) : Exception(std::move(message)), error_(error) {}
    LSTATUS ErrorCode() const noexcept { return error_; }

private:
    LSTATUS error_;
};

class TRegistry {
public:
    explicit TRegistry(HKEY rootKey) noexcept : rootKey_(rootKey) {}

    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    [[nodiscard]] bool OpenKey(const std::wstring& path, bool canCreate);
    // Throws ERegistryException when the value cannot be written.
    void WriteString(const std::wstring& name, const std::wstring& value);
    // Of the open key; false, with ERROR_FILE_NOT_FOUND, when it has no such value.
    [[nodiscard]] bool DeleteValue(const std::wstring& name);
    void CloseKey() noexcept { currentKey_.reset(); }
    [[nodiscard]] bool DeleteKey(const std::wstring& path);

    // The system's code for the last call that failed, or ERROR_SUCCESS.
    LSTATUS LastError() const noexcept { return lastError_; }

private:
    bool Succeeded(LSTATUS status) noexcept;

    HKEY rootKey_;  // predefined or caller-owned; never closed here
    UniqueHkey currentKey_;
    LSTATUS lastError_ = ERROR_SUCCESS;
};

}  // namespace classlib

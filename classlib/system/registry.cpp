#include "classlib/system/registry.h"

#include "classlib/res/text_ids.h"
#include "classlib/system/error_text.h"
#include "classlib/system/ui_text.h"

namespace classlib {

namespace {

// Every key is asked for full access in the process's default view: the
// callers both write values and delete whole trees.
constexpr REGSAM kAccess = KEY_ALL_ACCESS;

}  // namespace

bool TRegistry::Succeeded(LSTATUS status) noexcept {
    if (status != ERROR_SUCCESS) lastError_ = status;
    return status == ERROR_SUCCESS;
}

// Paths are always taken from the root key. A failed open leaves the key that
// was open before as it is.
bool TRegistry::OpenKey(const std::wstring& path, bool canCreate) {
    UniqueHkey key;
    const LSTATUS status = canCreate ? ::RegCreateKeyExW(rootKey_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                         kAccess, nullptr, key.put(), nullptr)
                                     : ::RegOpenKeyExW(rootKey_, path.c_str(), 0, kAccess, key.put());
    if (!Succeeded(status)) return false;
    currentKey_ = std::move(key);
    return true;
}

// REG_SZ data includes the terminating null, as readers of the value expect.
void TRegistry::WriteString(const std::wstring& name, const std::wstring& value) {
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = ::RegSetValueExW(currentKey_.get(), name.c_str(), 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(value.c_str()), size);
    if (!Succeeded(status))
        throw ERegistryException(UiText(IDS_CLASSLIB_CANNOT_WRITE_REGISTRY, {SystemErrorText(status)}), status);
}

bool TRegistry::DeleteValue(const std::wstring& name) {
    return Succeeded(::RegDeleteValueW(currentKey_.get(), name.c_str()));
}

// An empty path would name the root key itself and wipe everything below it.
bool TRegistry::DeleteKey(const std::wstring& path) {
    if (path.empty()) return Succeeded(ERROR_INVALID_PARAMETER);
    return Succeeded(::RegDeleteTreeW(rootKey_, path.c_str()));
}

}  // namespace classlib

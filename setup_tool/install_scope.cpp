#include "setup_tool/install_scope.h"

#include "classlib/system/unique_handle.h"

namespace setup_tool {

namespace {

constexpr wchar_t kClassesRootName[] = L"HKEY_CLASSES_ROOT";
constexpr wchar_t kUserClassesPath[] = L"Software\\Classes";
constexpr wchar_t kUserClassesName[] = L"HKEY_CURRENT_USER\\Software\\Classes";

// Keys below a root are named from the root on.
void AppendNamed(const wchar_t* rootName, std::vector<KeyFailure> failures, std::vector<KeyFailure>& all) {
    for (KeyFailure& failure : failures) {
        failure.keyPath = std::wstring(rootName) + L'\\' + failure.keyPath;
        all.push_back(std::move(failure));
    }
}

// The user's own classes key, which a user may always write. Writing through
// HKEY_CLASSES_ROOT instead would put new keys in the machine's hive.
classlib::UniqueHkey OpenUserClasses(std::vector<KeyFailure>& failures) {
    classlib::UniqueHkey key;
    const LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, kUserClassesPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_ALL_ACCESS, nullptr, key.put(), nullptr);
    if (status != ERROR_SUCCESS) failures.push_back({kUserClassesName, status});
    return key;
}

}  // namespace

TInstallScope ScopeOfThisProcess() {
    classlib::UniqueKernelHandle token;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, token.put())) return TInstallScope::ThisUser;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!::GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof(elevation), &size))
        return TInstallScope::ThisUser;
    return elevation.TokenIsElevated != 0 ? TInstallScope::AllUsers : TInstallScope::ThisUser;
}

std::vector<KeyFailure> RegisterFor(TInstallScope scope, std::wstring_view accelerator,
                                    std::wstring_view setupExePath) {
    std::vector<KeyFailure> failures;
    if (scope == TInstallScope::AllUsers) {
        AppendNamed(kClassesRootName, RegisterContextMenu(accelerator, setupExePath, HKEY_CLASSES_ROOT), failures);
        return failures;
    }
    if (const classlib::UniqueHkey userClasses = OpenUserClasses(failures))
        AppendNamed(kUserClassesName, RegisterContextMenu(accelerator, setupExePath, userClasses.get()), failures);
    return failures;
}

std::vector<KeyFailure> UnregisterFor(TInstallScope scope) {
    std::vector<KeyFailure> failures;
    // The user's keys go first: where the system merges the two, a verb of
    // the user's would hide the machine's from the removal below.
    if (const classlib::UniqueHkey userClasses = OpenUserClasses(failures))
        AppendNamed(kUserClassesName, UnregisterContextMenu(userClasses.get()), failures);
    if (scope == TInstallScope::AllUsers)
        AppendNamed(kClassesRootName, UnregisterContextMenu(HKEY_CLASSES_ROOT), failures);
    return failures;
}

}  // namespace setup_tool

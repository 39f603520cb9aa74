#include "setup_tool/install_scope.h"

#include "classlib/system/unique_handle.h"

namespace setup_tool {

namespace {

constexpr wchar_t kClassesPath[] = L"Software\\Classes";

// Keys below a root are named from the root on.
void AppendNamed(const wchar_t* rootName, std::vector<KeyFailure> failures, std::vector<KeyFailure>& all) {
    for (KeyFailure& failure : failures) {
        failure.keyPath = std::wstring(rootName) + L'\\' + failure.keyPath;
        all.push_back(std::move(failure));
    }
}

classlib::UniqueHkey OpenClasses(const TClassesKey& classes, std::vector<KeyFailure>& failures) {
    classlib::UniqueHkey key;
    const LSTATUS status = ::RegCreateKeyExW(classes.hive, classes.path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_ALL_ACCESS, nullptr, key.put(), nullptr);
    if (status != ERROR_SUCCESS) failures.push_back({classes.name, status});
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

TClassesKey ClassesKeyOf(TInstallScope scope) {
    if (scope == TInstallScope::AllUsers)
        return {HKEY_LOCAL_MACHINE, kClassesPath, L"HKEY_LOCAL_MACHINE\\Software\\Classes"};
    return {HKEY_CURRENT_USER, kClassesPath, L"HKEY_CURRENT_USER\\Software\\Classes"};
}

std::vector<KeyFailure> RegisterFor(TInstallScope scope, std::wstring_view accelerator,
                                    std::wstring_view setupExePath) {
    std::vector<KeyFailure> failures;
    const TClassesKey classes = ClassesKeyOf(scope);
    if (const classlib::UniqueHkey key = OpenClasses(classes, failures))
        AppendNamed(classes.name, RegisterContextMenu(accelerator, setupExePath, key.get()), failures);
    return failures;
}

// The user's own verbs go for either scope: an earlier registration for this
// user alone would otherwise stay in their menus.
std::vector<KeyFailure> UnregisterFor(TInstallScope scope) {
    std::vector<KeyFailure> failures;
    std::vector<TClassesKey> places = {ClassesKeyOf(TInstallScope::ThisUser)};
    if (scope == TInstallScope::AllUsers) places.push_back(ClassesKeyOf(TInstallScope::AllUsers));
    for (const TClassesKey& classes : places) {
        if (const classlib::UniqueHkey key = OpenClasses(classes, failures))
            AppendNamed(classes.name, UnregisterContextMenu(key.get()), failures);
    }
    return failures;
}

}  // namespace setup_tool

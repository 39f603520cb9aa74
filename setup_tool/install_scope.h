#pragma once
// Whom the setup registers the verbs for: everyone on the machine, or the
// user who runs it.
#include <windows.h>

#include <string_view>
#include <vector>

#include "setup_tool/context_menu.h"

namespace setup_tool {

enum class TInstallScope { AllUsers, ThisUser };

// All users when the process runs elevated; this user otherwise, and when
// the system cannot say.
TInstallScope ScopeOfThisProcess();

// The classes key that a scope's verbs go below, opened there and never
// reached through HKEY_CLASSES_ROOT: that view writes into the user's own
// classes wherever a key of the path already exists there, and into the
// machine's otherwise.
struct TClassesKey {
    HKEY hive;
    const wchar_t* path;  // below the hive
    const wchar_t* name;  // in full, for the failures
};
TClassesKey ClassesKeyOf(TInstallScope scope);

// The failures name their keys in full.
[[nodiscard]] std::vector<KeyFailure> RegisterFor(TInstallScope scope, std::wstring_view accelerator,
                                                  std::wstring_view setupExePath);
// Removes what the scope registers. An administrator's removal takes their
// own per-user verbs too, so that none of ZOLT stays in their menus.
[[nodiscard]] std::vector<KeyFailure> UnregisterFor(TInstallScope scope);

}  // namespace setup_tool

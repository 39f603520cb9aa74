#pragma once
// Asks for the name under which the list is saved: a modal dialog with a
// name field, a line that says why a name is refused, OK and Cancel.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace folder_tool {

// Why a name is refused; empty when it is fine.
using NameFaultFn = std::function<std::wstring(std::wstring_view name)>;

// The name given, or nothing when the dialog was cancelled. OK stays
// disabled while the name is empty or refused.
std::optional<std::wstring> AskListName(HWND owner, const NameFaultFn& fault);

}  // namespace folder_tool

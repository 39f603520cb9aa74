#include "setup_tool/context_menu.h"

#include <initializer_list>
#include <span>

#include "classlib/system/registry.h"
#include "classlib/system/ui_text.h"
#include "setup_tool/res/text_ids.h"
#include "setup_tool/verb_keys.h"

namespace setup_tool {

namespace {

struct NamedValue {
    const wchar_t* name;  // empty: the default value
    std::wstring data;
};

// Values below a command key that Explorer uses in place of its default value:
// the class of a handler that runs instead, and the descriptor through which
// Windows Installer finds a program of its own.
constexpr const wchar_t* kOverridingCommandValues[] = {L"DelegateExecute", L"command"};

// The form that SHLoadIndirectString reads: "@", the file, then a negative
// number naming a string resource.
constexpr wchar_t kIndirectPrefix[] = L"@";
constexpr wchar_t kIndirectResourceSeparator[] = L",-";
// Readers of the form end the file's name at the first comma (Wine's does),
// and a semicolon starts a comment: a path that holds one cannot be named.
constexpr wchar_t kIndirectSeparators[] = L",;";

// One open of the key for all its values; the key is named once however
// many of them fail. `removed` are taken out of the key, absent or not.
void WriteValues(classlib::TRegistry& registry, const wchar_t* path, std::initializer_list<NamedValue> values,
                 std::vector<KeyFailure>& failures, std::span<const wchar_t* const> removed = {}) {
    if (!registry.OpenKey(path, true)) {
        failures.push_back({path, registry.LastError()});
        return;
    }
    try {
        for (const NamedValue& value : values) registry.WriteString(value.name, value.data);
        for (const wchar_t* name : removed) {
            if (!registry.DeleteValue(name) && registry.LastError() != ERROR_FILE_NOT_FOUND) {
                failures.push_back({path, registry.LastError()});
                break;
            }
        }
    } catch (const classlib::ERegistryException& error) {
        failures.push_back({path, error.ErrorCode()});
    }
    registry.CloseKey();
}

// Opening with full access is the existence test; a key that is not there
// has nothing to remove, but one that cannot be opened is one we failed to.
void RemoveKey(classlib::TRegistry& registry, const wchar_t* path, std::vector<KeyFailure>& failures) {
    if (!registry.OpenKey(path, false)) {
        if (registry.LastError() != ERROR_FILE_NOT_FOUND) failures.push_back({path, registry.LastError()});
        return;
    }
    registry.CloseKey();
    if (!registry.DeleteKey(path)) failures.push_back({path, registry.LastError()});
}

// The folder of the setup program, ending in its separator; empty when the
// path has none.
std::wstring_view FolderOf(std::wstring_view path) {
    const std::size_t cut = path.find_last_of(L"\\:");
    return cut == std::wstring_view::npos ? std::wstring_view{} : path.substr(0, cut + 1);
}

}  // namespace

std::wstring MenuText(std::wstring_view accelerator) {
    std::wstring text = L"ZOLT(&";
    text += accelerator;
    text += L')';
    return text;
}

std::wstring CommandLine(std::wstring_view setupExePath, std::wstring_view placeholder) {
    std::wstring line = ServerCommand(setupExePath);
    line += L" \"";
    line += placeholder;
    line += L'"';
    return line;
}

std::wstring ZoltExePath(std::wstring_view setupExePath) {
    std::wstring path(FolderOf(setupExePath));
    path += L"ZOLT.exe";
    return path;
}

bool IsZoltBeside(std::wstring_view setupExePath) {
    const DWORD attributes = ::GetFileAttributesW(ZoltExePath(setupExePath).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring SelectionMenuText(std::wstring_view zoltExePath) {
    if (zoltExePath.find_first_of(kIndirectSeparators) != std::wstring_view::npos)
        return classlib::UiText(IDS_SETUP_SELECTION_MENU);
    std::wstring text = kIndirectPrefix;
    text += zoltExePath;
    text += kIndirectResourceSeparator;
    text += std::to_wstring(kSelectionMenuTextId);
    return text;
}

std::wstring ServerCommand(std::wstring_view setupExePath) { return L"\"" + ZoltExePath(setupExePath) + L"\""; }

std::vector<KeyFailure> RegisterContextMenu(std::wstring_view accelerator, std::wstring_view setupExePath, HKEY root) {
    const std::wstring menuText = MenuText(accelerator);
    const std::wstring selectionMenuText = SelectionMenuText(ZoltExePath(setupExePath));
    classlib::TRegistry registry(root);
    std::vector<KeyFailure> failures;
    for (const VerbKeys& verb : kAllVerbs) {
        WriteValues(registry, verb.verb, {{L"", menuText}}, failures);
        WriteValues(registry, verb.command, {{L"", CommandLine(setupExePath, verb.placeholder)}}, failures,
                    kOverridingCommandValues);
    }
    // The class before the verbs that name it.
    WriteValues(registry, kSelectionClassKey, {{L"", L"ZOLT"}}, failures);
    WriteValues(registry, kSelectionServerKey, {{L"", ServerCommand(setupExePath)}}, failures);
    for (const SelectionVerbKeys& verb : kAllSelectionVerbs) {
        WriteValues(registry, verb.verb, {{L"MUIVerb", selectionMenuText}, {L"MultiSelectModel", L"Player"}}, failures);
        WriteValues(registry, verb.dropTarget, {{L"CLSID", product::kSelectionClassText}}, failures);
    }
    return failures;
}

// Only the verb and class keys go; "Directory\Shell", "CLSID" and the other
// parents belong to others.
std::vector<KeyFailure> UnregisterContextMenu(HKEY root) {
    classlib::TRegistry registry(root);
    std::vector<KeyFailure> failures;
    for (const VerbKeys& verb : kAllVerbs) RemoveKey(registry, verb.verb, failures);
    for (const SelectionVerbKeys& verb : kAllSelectionVerbs) RemoveKey(registry, verb.verb, failures);
    RemoveKey(registry, kSelectionClassKey, failures);
    return failures;
}

}  // namespace setup_tool

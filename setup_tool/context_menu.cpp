#include "setup_tool/context_menu.h"

#include "classlib/system/registry.h"
#include "setup_tool/verb_keys.h"

namespace setup_tool {

namespace {

void WriteDefaultValue(classlib::TRegistry& registry, const wchar_t* path, const std::wstring& value,
                       std::vector<KeyFailure>& failures) {
    if (!registry.OpenKey(path, true)) {
        failures.push_back({path, registry.LastError()});
        return;
    }
    try {
        registry.WriteString(L"", value);
    } catch (const classlib::ERegistryException& error) {
        failures.push_back({path, error.ErrorCode()});
    }
    registry.CloseKey();
}

// Opening with full access is the existence test; a verb that is not there
// has nothing to remove, but one that cannot be opened is one we failed to.
void RemoveVerb(classlib::TRegistry& registry, const wchar_t* path, std::vector<KeyFailure>& failures) {
    if (!registry.OpenKey(path, false)) {
        if (registry.LastError() != ERROR_FILE_NOT_FOUND) failures.push_back({path, registry.LastError()});
        return;
    }
    registry.CloseKey();
    if (!registry.DeleteKey(path)) failures.push_back({path, registry.LastError()});
}

}  // namespace

std::wstring MenuText(std::wstring_view accelerator) {
    std::wstring text = L"ZOLT(&";
    text += accelerator;
    text += L')';
    return text;
}

std::wstring CommandLine(std::wstring_view setupExePath, std::wstring_view placeholder) {
    const std::size_t cut = setupExePath.find_last_of(L"\\:");
    const std::wstring_view folder =
        cut == std::wstring_view::npos ? std::wstring_view{} : setupExePath.substr(0, cut + 1);
    std::wstring line = L"\"";
    line += folder;
    line += L"ZOLT.exe\" \"";
    line += placeholder;
    line += L'"';
    return line;
}

std::vector<KeyFailure> RegisterContextMenu(std::wstring_view accelerator, std::wstring_view setupExePath, HKEY root) {
    const std::wstring menuText = MenuText(accelerator);
    classlib::TRegistry registry(root);
    std::vector<KeyFailure> failures;
    for (const VerbKeys& verb : kAllVerbs) {
        WriteDefaultValue(registry, verb.verb, menuText, failures);
        WriteDefaultValue(registry, verb.command, CommandLine(setupExePath, verb.placeholder), failures);
    }
    return failures;
}

// Only the verb keys go; "Directory\Shell" and the other parents belong to others.
std::vector<KeyFailure> UnregisterContextMenu(HKEY root) {
    classlib::TRegistry registry(root);
    std::vector<KeyFailure> failures;
    for (const VerbKeys& verb : kAllVerbs) RemoveVerb(registry, verb.verb, failures);
    return failures;
}

}  // namespace setup_tool

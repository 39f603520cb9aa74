#include "setup_tool/context_menu.h"

#include "classlib/system/registry.h"

namespace setup_tool {

namespace {

constexpr wchar_t kDirectoryVerb[] = L"Directory\\Shell\\ZOLT";
constexpr wchar_t kDirectoryCommand[] = L"Directory\\Shell\\ZOLT\\command";
constexpr wchar_t kDriveVerb[] = L"Drive\\Shell\\ZOLT";
constexpr wchar_t kDriveCommand[] = L"Drive\\Shell\\ZOLT\\command";

// A key that cannot be opened or created skips its value without a word.
void WriteDefaultValue(classlib::TRegistry& registry, const std::wstring& path, const std::wstring& value) {
    if (!registry.OpenKey(path, true)) return;
    registry.WriteString(L"", value);
    registry.CloseKey();
}

// Opening with full access is the existence test; a key we could not open
// counts as absent. The delete's own result does not matter to anyone.
void RemoveVerb(classlib::TRegistry& registry, const std::wstring& path) {
    if (!registry.OpenKey(path, false)) return;
    registry.CloseKey();
    (void)registry.DeleteKey(path);
}

}  // namespace

std::wstring MenuText(std::wstring_view accelerator) {
    std::wstring text = L"ZOLT(&";
    text += accelerator;
    text += L')';
    return text;
}

std::wstring CommandLine(std::wstring_view setupExePath) {
    const std::size_t cut = setupExePath.find_last_of(L"\\:");
    const std::wstring_view folder =
        cut == std::wstring_view::npos ? std::wstring_view{} : setupExePath.substr(0, cut + 1);
    std::wstring line = L"\"";
    line += folder;
    line += L"ZOLT.exe\" \"%1\"";
    return line;
}

// The registry object closes whatever key is open when a write throws.
void RegisterContextMenu(std::wstring_view accelerator, std::wstring_view setupExePath) {
    const std::wstring menuText = MenuText(accelerator);
    const std::wstring commandLine = CommandLine(setupExePath);
    classlib::TRegistry registry(HKEY_CLASSES_ROOT);
    WriteDefaultValue(registry, kDirectoryVerb, menuText);
    WriteDefaultValue(registry, kDirectoryCommand, commandLine);
    WriteDefaultValue(registry, kDriveVerb, menuText);
    WriteDefaultValue(registry, kDriveCommand, commandLine);
}

// Only the verb keys go; "Directory\Shell" and "Drive\Shell" belong to others.
void UnregisterContextMenu() {
    classlib::TRegistry registry(HKEY_CLASSES_ROOT);
    RemoveVerb(registry, kDirectoryVerb);
    RemoveVerb(registry, kDriveVerb);
}

}  // namespace setup_tool

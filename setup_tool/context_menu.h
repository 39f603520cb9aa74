#pragma once
// The Explorer verb that starts ZOLT on a folder or a drive.
#include <string>
#include <string_view>

namespace setup_tool {

// "ZOLT(&" + accelerator + ")"; the accelerator is taken as typed, empty included.
std::wstring MenuText(std::wstring_view accelerator);

// Quoted ZOLT.exe beside the setup program, then the quoted folder placeholder.
std::wstring CommandLine(std::wstring_view setupExePath);

// Both write below HKEY_CLASSES_ROOT and report nothing. A failed value write
// throws classlib::Exception and stops the registration.
void RegisterContextMenu(std::wstring_view accelerator, std::wstring_view setupExePath);
void UnregisterContextMenu();

}  // namespace setup_tool

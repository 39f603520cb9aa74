// ZOLT: makes new folders in the folder Explorer started it on.
#include <windows.h>

#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/main_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Without its settings folder the program ends before showing anything.
    if (!desktop_util::InitAppDataFolder(L"ZOLT", false)) return 0;

    classlib::RunApplication<folder_tool::TMainForm>(L"ZOLT");
    return 0;
}

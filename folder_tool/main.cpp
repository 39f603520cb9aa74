// ZOLT: makes new folders in the folder Explorer started it on, or moves the
// items selected in Explorer into a new folder beside them.
#include <windows.h>

#include <optional>
#include <utility>

#include "classlib/system/exception.h"
#include "classlib/system/param_str.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/com_server/selected_items_server.h"
#include "folder_tool/rules/program_start.h"
#include "folder_tool/window/main_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Without its settings folder the window still opens and works, and the
    // server still serves: the window then keeps no settings and says so.
    const bool settingsKept = desktop_util::InitAppDataFolder(L"ZOLT", false);

    folder_tool::TProgramStart start = folder_tool::ParseProgramStart(classlib::ParamStr(1));
    // Started by COM for the command on selected items: the window opens on
    // the items dropped, and without a drop the program ends unseen. The
    // server stays while the window is open: Explorer's last calls (its
    // releases) may still arrive then.
    std::optional<folder_tool::TSelectedItemsServer> server;
    if (start.ByCom) {
        try {
            server.emplace();
        } catch (const classlib::Exception& failure) {
            // Explorer cannot tell the user why its command did nothing.
            ::MessageBoxW(nullptr, classlib::TApplication::ExceptionText(failure.Message()).c_str(), L"ZOLT",
                          MB_OK | MB_ICONERROR);
            return 1;
        }
        start.Items = server->WaitForDrop(folder_tool::kNoDropMs);
        if (start.Items.empty()) return 0;
    }

    classlib::RunApplication<folder_tool::TMainForm>(L"ZOLT", std::move(start), settingsKept);
    return 0;
}

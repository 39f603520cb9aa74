// ZOLT: makes new folders in the folder Explorer started it on, or moves the
// items selected in Explorer into a new folder beside them.
#include <windows.h>

#include <optional>

#include "classlib/system/param_str.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/main_form.h"
#include "folder_tool/selection_server.h"
#include "folder_tool/start_selection.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Without its settings folder the program ends before showing anything.
    if (!desktop_util::InitAppDataFolder(L"ZOLT", false)) return 0;

    // Started by COM for the command on selected items: the window opens on
    // the items dropped, and without a drop the program ends unseen.
    std::optional<folder_tool::TSelectionServer> server;
    if (folder_tool::IsEmbeddingArgument(classlib::ParamStr(1))) {
        server.emplace();
        std::vector<std::wstring> items = server->WaitForDrop(folder_tool::kNoDropMs);
        if (items.empty()) return 0;
        folder_tool::SetStartSelection(std::move(items));
    }

    classlib::RunApplication<folder_tool::TMainForm>(L"ZOLT");
    return 0;
}

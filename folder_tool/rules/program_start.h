#pragma once
// How the program was started, read once from its command line: on a
// folder, or by COM for the items selected in Explorer.
#include <string>
#include <string_view>
#include <vector>

namespace folder_tool {

struct TProgramStart {
    // COM started the program as its class's server (-Embedding or
    // /Embedding, in any case): the items arrive with a drop.
    bool ByCom = false;
    // The folder of an ordinary start: the first argument as it stands.
    std::wstring Folder;
    // The items that the drop handed over; the window opens on them instead
    // of the folder.
    std::vector<std::wstring> Items;
};

// The start that the first argument of the command line says.
TProgramStart ParseProgramStart(std::wstring_view firstArgument);

}  // namespace folder_tool

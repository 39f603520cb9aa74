#include "folder_tool/start_selection.h"

#include <utility>

namespace folder_tool {

namespace {

std::vector<std::wstring>& StartSelection() {
    static std::vector<std::wstring> items;
    return items;
}

}  // namespace

void SetStartSelection(std::vector<std::wstring> items) { StartSelection() = std::move(items); }

std::vector<std::wstring> TakeStartSelection() { return std::exchange(StartSelection(), {}); }

}  // namespace folder_tool

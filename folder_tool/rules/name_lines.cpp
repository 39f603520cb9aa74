#include "folder_tool/rules/name_lines.h"

namespace folder_tool {

bool NameLines::Next(std::wstring_view& line) noexcept {
    if (rest_.empty()) return false;
    const size_t end = rest_.find_first_of(L"\r\n");
    line = rest_.substr(0, end);
    if (end == std::wstring_view::npos) {
        rest_ = {};
        return true;
    }
    const size_t breakLength = rest_.substr(end, 2) == L"\r\n" ? 2 : 1;
    rest_.remove_prefix(end + breakLength);
    return true;
}

}  // namespace folder_tool

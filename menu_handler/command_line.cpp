#include "menu_handler/command_line.h"

namespace menu_handler {

std::wstring ZoltCommandLine(std::wstring_view zoltExePath, std::wstring_view folder) {
    std::wstring line;
    line.reserve(zoltExePath.size() + folder.size() + 5);
    line += L'"';
    line += zoltExePath;
    line += L"\" \"";
    line += folder;
    line += L'"';
    return line;
}

}  // namespace menu_handler

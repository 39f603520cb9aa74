#include "folder_tool/rules/program_start.h"

#include "classlib/system/same_text.h"

namespace folder_tool {

TProgramStart ParseProgramStart(std::wstring_view firstArgument) {
    TProgramStart start;
    start.ByCom = classlib::SameTextIgnoringCase(firstArgument, L"-Embedding") ||
                  classlib::SameTextIgnoringCase(firstArgument, L"/Embedding");
    if (!start.ByCom) start.Folder = firstArgument;
    return start;
}

}  // namespace folder_tool

#include "folder_tool/rules/list_text.h"

#include "folder_tool/rules/name_lines.h"

namespace folder_tool {

namespace {

bool IsBlank(std::wstring_view line) { return line.find_first_not_of(L" \t") == line.npos; }

}  // namespace

std::wstring ListLines(std::wstring_view text) {
    std::wstring lines;
    NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);) {
        if (IsBlank(line)) continue;
        if (!lines.empty()) lines += L"\r\n";
        lines.append(line);
    }
    return lines;
}

bool HoldsSeveralLines(std::wstring_view text) {
    int count = 0;
    NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);)
        if (!IsBlank(line) && ++count > 1) return true;
    return false;
}

}  // namespace folder_tool

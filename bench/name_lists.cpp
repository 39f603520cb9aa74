/*
 * Builds the same numbered names in three forms, as a list, as one text and as paths, all in the
 * same order.
 */
#include "bench/name_lists.h"

#include <cstdio>

namespace bench {

std::vector<std::wstring> NewFolderNames(int count) {
    std::vector<std::wstring> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        wchar_t name[32];
        // The number keeps the names distinct: i = 42 ends in 00042.
        std::swprintf(name, 32, L"新規 %05d", i);
        names.emplace_back(name);
    }
    return names;
}

std::wstring JoinLines(const std::vector<std::wstring>& names) {
    std::wstring text;
    for (const std::wstring& name : names) {
        // Added only once there is text before it, so the text has no break at its start or end.
        if (!text.empty()) text += L"\r\n";
        text += name;
    }
    return text;
}

std::vector<std::wstring> FullPaths(const std::wstring& target, const std::vector<std::wstring>& names) {
    std::vector<std::wstring> paths;
    paths.reserve(names.size());
    for (const std::wstring& name : names) paths.push_back(target + L"\\" + name);
    return paths;
}

}  // namespace bench

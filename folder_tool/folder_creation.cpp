#include "folder_tool/folder_creation.h"

#include "classlib/system/ui_text.h"
#include "folder_tool/name_list.h"
#include "folder_tool/res/text_ids.h"

namespace folder_tool {

namespace {

// The target without one trailing backslash, then a backslash: D:\ gives D:\.
std::wstring BasePrefix(std::wstring_view target) {
    if (!target.empty() && target.back() == L'\\') target.remove_suffix(1);
    std::wstring prefix(target);
    prefix += L'\\';
    return prefix;
}

bool CreateOne(const std::wstring& path, const CreationFailedFn& onFailure, const classlib::FolderMadeFn& onMade) {
    if (classlib::ForceDirectories(path, onMade)) return true;
    onFailure(path);
    return false;
}

}  // namespace

std::wstring NamedFolderPath(std::wstring_view target, std::wstring_view name) {
    std::wstring path = BasePrefix(target);
    path.append(name);
    return path;
}

bool CreateNamedFolder(std::wstring_view target, std::wstring_view name, const CreationFailedFn& onFailure,
                       const classlib::FolderMadeFn& onMade) {
    return CreateOne(NamedFolderPath(target, name), onFailure, onMade);
}

bool CreateListedFolders(std::wstring_view target, std::wstring_view text, const CreationFailedFn& onFailure,
                         const classlib::FolderMadeFn& onMade) {
    std::wstring path = BasePrefix(target);
    const size_t prefixLength = path.size();
    bool anySucceeded = false;
    NameLines lines(text);
    for (std::wstring_view line; lines.Next(line);) {
        path.resize(prefixLength);
        path.append(line);
        if (CreateOne(path, onFailure, onMade)) anySucceeded = true;
    }
    return anySucceeded;
}

std::wstring_view NameDirectlyIn(std::wstring_view target, std::wstring_view path) {
    const std::wstring prefix = BasePrefix(target);
    if (path.size() <= prefix.size() || path.substr(0, prefix.size()) != prefix) return {};
    const std::wstring_view name = path.substr(prefix.size());
    return name.find(L'\\') == std::wstring_view::npos ? name : std::wstring_view{};
}

std::wstring PathListText(unsigned textId, const std::vector<std::wstring>& paths, int maxLineWidth,
                          const classlib::TextWidthFn& width) {
    std::wstring lines;
    const size_t listed = paths.size() < kListedFailures ? paths.size() : kListedFailures;
    for (size_t i = 0; i < listed; ++i)
        lines += (i > 0 ? L"\r\n" : L"") + classlib::ElideMiddle(paths[i], maxLineWidth, width);
    if (paths.size() > listed)
        lines += L"\r\n" + classlib::UiText(IDS_ZOLT_MORE_FAILURES, {std::to_wstring(paths.size() - listed)});
    return classlib::UiText(textId, {lines});
}

std::wstring CreationFailedText(const std::vector<std::wstring>& paths, int maxLineWidth,
                                const classlib::TextWidthFn& width) {
    return PathListText(IDS_ZOLT_CANNOT_CREATE, paths, maxLineWidth, width);
}

}  // namespace folder_tool

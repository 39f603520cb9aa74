#include "classlib/text/path_arithmetic.h"

namespace classlib {

namespace {

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

size_t RootLength(std::wstring_view path) {
    if (path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' && path[2] == L'\\') return 3;
    if (path.substr(0, 2) != L"\\\\") return 0;
    const size_t server = path.find(L'\\', 2);
    if (server == std::wstring_view::npos || server == 2) return 0;
    const size_t share = path.find(L'\\', server + 1);
    if (share == server + 1) return 0;
    return share == std::wstring_view::npos ? path.size() : share + 1;
}

std::wstring_view WithoutTrailingBackslash(std::wstring_view path) {
    if (path.size() > 1 && path.back() == L'\\' && path[path.size() - 2] != L':') path.remove_suffix(1);
    return path;
}

std::wstring_view ParentFolder(std::wstring_view path) {
    if (!path.empty() && path.back() == L'\\') path.remove_suffix(1);
    const size_t last = path.find_last_of(L'\\');
    if (last == std::wstring_view::npos || last == 0) return {};
    if (path.substr(0, 2) == L"\\\\" && path.find(L'\\', 2) == last) return {};
    return path.substr(0, path[last - 1] == L':' ? last + 1 : last);
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    if (!folder.empty() && folder.back() == L'\\') folder.remove_suffix(1);
    std::wstring path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    path += L'\\';
    path.append(name);
    return path;
}

std::wstring_view NameDirectlyIn(std::wstring_view folder, std::wstring_view path) {
    if (!folder.empty() && folder.back() == L'\\') folder.remove_suffix(1);
    if (path.size() <= folder.size() + 1 || path.substr(0, folder.size()) != folder || path[folder.size()] != L'\\')
        return {};
    const std::wstring_view name = path.substr(folder.size() + 1);
    return name.find(L'\\') == std::wstring_view::npos ? name : std::wstring_view{};
}

}  // namespace classlib

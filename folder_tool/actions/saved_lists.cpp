#include "folder_tool/actions/saved_lists.h"

#include <windows.h>

#include <algorithm>

#include "classlib/system/same_text.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/unique_handle.h"
#include "classlib/text/encoded_lines.h"
#include "classlib/text/utf8.h"
#include "folder_tool/rules/list_text.h"

namespace folder_tool {

namespace {

constexpr wchar_t kExtension[] = L".txt";
// A list this large is no list of folder names.
constexpr LONGLONG kMaxListBytes = 16 * 1024 * 1024;

// Any encoding a text editor saves in reads, with or without a mark.
std::wstring TextOf(const std::string& bytes) {
    std::wstring text;
    for (const classlib::TextLine& line : classlib::DecodeLines(bytes, classlib::SystemAnsiCodePage()).Lines) {
        text += line.Text;
        text += L"\r\n";
    }
    return ListLines(text);
}

bool NameBefore(const TSavedList& a, const TSavedList& b) {
    return ::CompareStringOrdinal(a.Name.c_str(), static_cast<int>(a.Name.size()), b.Name.c_str(),
                                  static_cast<int>(b.Name.size()), TRUE) == CSTR_LESS_THAN;
}

}  // namespace

std::wstring TSavedLists::PathOf(std::wstring_view name) const {
    std::wstring path = folder_;
    path += L'\\';
    path.append(name);
    return path + kExtension;
}

TSavedListsRead TSavedLists::ReadAll() const {
    TSavedListsRead read;
    WIN32_FIND_DATAW data;
    const classlib::UniqueFindHandle find(::FindFirstFileW((folder_ + L"\\*" + kExtension).c_str(), &data));
    if (!find) return read;
    const size_t extension = std::char_traits<wchar_t>::length(kExtension);
    do {
        const std::wstring_view file = data.cFileName;
        // The pattern also matches longer extensions that begin with .txt.
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || file.size() <= extension ||
            !classlib::SameTextIgnoringCase(file.substr(file.size() - extension), kExtension))
            continue;
        const std::wstring name(file.substr(0, file.size() - extension));
        std::string bytes;
        if (classlib::ReadWholeFile(PathOf(name), kMaxListBytes, bytes) != ERROR_SUCCESS) {
            read.Unreadable.push_back(PathOf(name));
            continue;
        }
        read.Lists.push_back({name, TextOf(bytes)});
    } while (::FindNextFileW(find.get(), &data));
    std::sort(read.Lists.begin(), read.Lists.end(), NameBefore);
    return read;
}

bool TSavedLists::Exists(std::wstring_view name) const {
    return ::GetFileAttributesW(PathOf(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

DWORD TSavedLists::Write(std::wstring_view name, std::wstring_view lines) const {
    if (!::CreateDirectoryW(folder_.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return ::GetLastError();
    std::string bytes;
    classlib::AppendUtf8(ListLines(lines), bytes);
    if (!bytes.empty()) bytes += "\r\n";
    return classlib::ReplaceWholeFile(PathOf(name), bytes);
}

}  // namespace folder_tool

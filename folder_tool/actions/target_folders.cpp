#include "folder_tool/actions/target_folders.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"

namespace folder_tool {

namespace {

bool NameBefore(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_LESS_THAN;
}

// The length of the first level of `rest`, the path below the target; npos
// when the path is not the plain walk down the levels that the list answers
// for: the file system drops trailing dots and spaces of a level, and "."
// and ".." climb. One pass, since patterns ask about thousands of paths a
// keystroke.
size_t PlainWalkFirstLevel(std::wstring_view rest) {
    if (rest.empty() || rest.back() == L'.' || rest.back() == L' ') return std::wstring_view::npos;
    size_t first = rest.size();
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != L'\\') continue;
        if (i > 0 && (rest[i - 1] == L'.' || rest[i - 1] == L' ')) return std::wstring_view::npos;
        first = std::min(first, i);
    }
    return first;
}

}  // namespace

TTargetFolders::TTargetFolders(std::wstring target) : prefix_(std::move(target)) {
    prefix_ += L'\\';
    WIN32_FIND_DATAW data;
    const classlib::UniqueFindHandle find(::FindFirstFileExW(
        (prefix_ + L'*').c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!find) return;
    do {
        const std::wstring_view name = data.cFileName;
        if (name != L"." && name != L"..") names_.emplace_back(name);
    } while (::FindNextFileW(find.get(), &data));
    std::sort(names_.begin(), names_.end(), NameBefore);
}

classlib::TPathKind TTargetFolders::KindOf(const std::wstring& path) const {
    const std::wstring_view rest = std::wstring_view(path).substr(std::min(path.size(), prefix_.size()));
    const size_t firstLength = PlainWalkFirstLevel(rest);
    if (path.compare(0, prefix_.size(), prefix_) != 0 || firstLength == rest.npos) return classlib::PathKindOf(path);
    const std::wstring_view first = rest.substr(0, firstLength);
    // A level that is not there has nothing below it; one that is there is
    // asked about, since it may be a link, a file or a folder with more in it.
    if (!std::binary_search(names_.begin(), names_.end(), first, NameBefore)) return classlib::TPathKind::Missing;
    return classlib::PathKindOf(path);
}

}  // namespace folder_tool

#pragma once
// Lists of names kept for another day: one UTF-8 text file per list, named
// for it, in a folder of their own, so that any editor can write, copy and
// share them.
#include <string>
#include <string_view>
#include <vector>

#include "classlib/system/whole_file.h"

namespace folder_tool {

struct TSavedList {
    std::wstring Name;
    std::wstring Lines;  // as the name list takes them (ListLines)
};

struct TSavedListsRead {
    std::vector<TSavedList> Lists;         // in the order of their names
    std::vector<std::wstring> Unreadable;  // the paths of files that could not be read
};

class TSavedLists {
public:
    explicit TSavedLists(std::wstring folder) : folder_(std::move(folder)) {}

    const std::wstring& Folder() const noexcept { return folder_; }
    std::wstring PathOf(std::wstring_view name) const;

    // Every list in the folder; a missing folder holds none. A file that
    // cannot be read is named, and left as it is.
    TSavedListsRead ReadAll() const;
    bool Exists(std::wstring_view name) const;
    // Makes the folder if need be and writes the list, replacing one of the
    // same name.
    DWORD Write(std::wstring_view name, std::wstring_view lines) const;

private:
    std::wstring folder_;
};

}  // namespace folder_tool

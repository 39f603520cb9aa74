#include "folder_tool/com_server/dropped_paths.h"

#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"

namespace folder_tool {

namespace {

using classlib::StorageMedium;

bool GetGlobal(IDataObject& data, CLIPFORMAT format, StorageMedium& medium) {
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return SUCCEEDED(data.GetData(&wanted, medium.put())) && medium.get().tymed == TYMED_HGLOBAL &&
           medium.get().hGlobal != nullptr;
}

std::vector<std::wstring> FileListPaths(HGLOBAL list) {
    // The medium owns the list: it is released, not finished.
    const auto drop = static_cast<HDROP>(list);
    std::vector<std::wstring> paths(::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0));
    for (UINT i = 0; i < paths.size(); ++i) {
        std::wstring& path = paths[i];
        path.resize(::DragQueryFileW(drop, i, nullptr, 0));
        // The call writes the null after the name: the string has room for it.
        ::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
    }
    return paths;
}

// A CIDA: the number of items, then the offsets of the folder's ID list and
// of each item's ID list relative to that folder, all within the block.
std::vector<std::wstring> IdListPaths(HGLOBAL list) {
    std::vector<std::wstring> paths;
    const SIZE_T size = ::GlobalSize(list);
    const auto* bytes = static_cast<const BYTE*>(::GlobalLock(list));
    if (bytes == nullptr) return paths;
    const classlib::UniqueGlobalLock locked(list);
    const auto* ida = reinterpret_cast<const CIDA*>(bytes);
    if (size < sizeof(UINT) || (size - sizeof(UINT)) / sizeof(UINT) < static_cast<SIZE_T>(ida->cidl) + 1) return paths;
    for (UINT i = 0; i <= ida->cidl; ++i) {
        if (ida->aoffset[i] >= size) return paths;
    }
    const auto folder = reinterpret_cast<PCIDLIST_ABSOLUTE>(bytes + ida->aoffset[0]);
    for (UINT i = 1; i <= ida->cidl; ++i) {
        const auto item = reinterpret_cast<PCUIDLIST_RELATIVE>(bytes + ida->aoffset[i]);
        const classlib::UniquePidl full(::ILCombine(folder, item));
        classlib::UniqueCoTaskString path;
        if (full && SUCCEEDED(::SHGetNameFromIDList(full.get(), SIGDN_FILESYSPATH, path.put())))
            paths.emplace_back(path.get());
        else
            paths.emplace_back();
    }
    return paths;
}

}  // namespace

std::vector<std::wstring> DroppedPaths(IDataObject& data) {
    StorageMedium medium;
    if (GetGlobal(data, CF_HDROP, medium)) return FileListPaths(medium.get().hGlobal);
    const auto idList = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(CFSTR_SHELLIDLIST));
    if (idList != 0 && GetGlobal(data, idList, medium)) return IdListPaths(medium.get().hGlobal);
    return {};
}

}  // namespace folder_tool

#include "folder_tool/com_server/dropped_paths.h"

#include <shlobj.h>
#include <shobjidl.h>

#include <cstdint>
#include <string_view>

#include "classlib/system/com_ptr.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/unique_handle.h"
#include "folder_tool/rules/dropped_blocks.h"

namespace folder_tool {

namespace {

using classlib::StorageMedium;

bool GetGlobal(IDataObject& data, CLIPFORMAT format, StorageMedium& medium) {
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return SUCCEEDED(data.GetData(&wanted, medium.put())) && medium.get().tymed == TYMED_HGLOBAL &&
           medium.get().hGlobal != nullptr;
}

// The block's bytes, read by the pure readers within its size.
class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL block)
        : size_(::GlobalSize(block)),
          bytes_(static_cast<const std::uint8_t*>(::GlobalLock(block))),
          locked_(bytes_ != nullptr ? block : nullptr) {}

    const std::uint8_t* Bytes() const { return bytes_; }
    // A block that cannot be locked has nothing to read.
    SIZE_T Size() const { return bytes_ == nullptr ? 0 : size_; }

private:
    SIZE_T size_;
    const std::uint8_t* bytes_;
    classlib::UniqueGlobalLock locked_;
};

// The whole list in one pass: asking for each name by its index would walk
// the list from its start every time.
HRESULT FileListPaths(HGLOBAL list, std::vector<std::wstring>& paths) {
    const LockedBlock block(list);
    const std::optional<TFileListNames> names = ReadFileList(block.Bytes(), block.Size());
    if (!names || names->Names.empty()) return E_INVALIDARG;
    paths.reserve(names->Names.size());
    for (const TFileListNames::TSpan& name : names->Names) {
        if (names->Wide)
            paths.push_back(WideName(block.Bytes(), name));
        else
            paths.push_back(classlib::DecodeCodePage(
                std::string_view(reinterpret_cast<const char*>(block.Bytes() + name.Offset), name.Units), CP_ACP));
    }
    return S_OK;
}

HRESULT IdListPaths(HGLOBAL list, std::vector<std::wstring>& paths) {
    const LockedBlock block(list);
    const std::optional<TIdListOffsets> offsets = ReadIdListOffsets(block.Bytes(), block.Size());
    if (!offsets || offsets->Items.empty()) return E_INVALIDARG;
    paths.reserve(offsets->Items.size());
    const auto folder = reinterpret_cast<PCIDLIST_ABSOLUTE>(block.Bytes() + offsets->Folder);
    for (const std::size_t offset : offsets->Items) {
        const auto item = reinterpret_cast<PCUIDLIST_RELATIVE>(block.Bytes() + offset);
        const classlib::UniquePidl full(::ILCombine(folder, item));
        classlib::UniqueCoTaskString path;
        if (full && SUCCEEDED(::SHGetNameFromIDList(full.get(), SIGDN_FILESYSPATH, path.put())))
            paths.emplace_back(path.get());
        else
            paths.emplace_back();
    }
    return S_OK;
}

}  // namespace

HRESULT DroppedPaths(IDataObject& data, std::vector<std::wstring>& paths) {
    paths.clear();
    StorageMedium medium;
    if (GetGlobal(data, CF_HDROP, medium)) return FileListPaths(medium.get().hGlobal, paths);
    const auto idList = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(CFSTR_SHELLIDLIST));
    if (idList != 0 && GetGlobal(data, idList, medium)) return IdListPaths(medium.get().hGlobal, paths);
    return DV_E_FORMATETC;
}

}  // namespace folder_tool

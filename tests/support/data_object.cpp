#include "tests/support/data_object.h"

#include <shlobj.h>

#include <cstring>
#include <utility>

#include "classlib/system/unique_handle.h"
#include "tests/support/drop_files.h"

namespace test_support {

namespace {

std::vector<BYTE> GlobalBytes(HGLOBAL memory) {
    const auto* bytes = static_cast<const BYTE*>(::GlobalLock(memory));
    std::vector<BYTE> copy(bytes, bytes + ::GlobalSize(memory));
    ::GlobalUnlock(memory);
    ::GlobalFree(memory);
    return copy;
}

void Append(std::vector<BYTE>& bytes, const void* data, size_t size) {
    const auto* first = static_cast<const BYTE*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

CLIPFORMAT IdListFormat() { return static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(CFSTR_SHELLIDLIST)); }

}  // namespace

std::vector<BYTE> FileListBytes(const std::vector<std::wstring>& paths) { return GlobalBytes(MakeDrop(paths, {0, 0})); }

// A CIDA: the count, the offsets, the folder's absolute ID list, then each
// item's last ID, relative to that folder.
std::vector<BYTE> IdListBytes(const std::vector<std::wstring>& paths) {
    std::vector<classlib::UniquePidl> lists;
    const std::wstring& first = paths.front();
    lists.emplace_back(::ILCreateFromPathW(first.substr(0, first.find_last_of(L'\\')).c_str()));
    for (const std::wstring& path : paths) lists.emplace_back(::ILCreateFromPathW(path.c_str()));
    const auto count = static_cast<UINT>(paths.size());
    // The count, then the offsets.
    std::vector<UINT> header{count};
    std::vector<BYTE> listBytes;
    UINT offset = static_cast<UINT>(sizeof(UINT) * (count + 2));
    for (size_t i = 0; i < lists.size(); ++i) {
        const ITEMIDLIST* list = i == 0 ? lists[i].get() : ::ILFindLastID(lists[i].get());
        const UINT size = ::ILGetSize(list);
        header.push_back(offset + static_cast<UINT>(listBytes.size()));
        Append(listBytes, list, size);
    }
    std::vector<BYTE> bytes(header.size() * sizeof(UINT));
    std::memcpy(bytes.data(), header.data(), bytes.size());
    bytes.insert(bytes.end(), listBytes.begin(), listBytes.end());
    return bytes;
}

ItemsDataObject::ItemsDataObject(const std::vector<std::wstring>& paths, int formats) {
    if (formats & kFileList) fileList_ = FileListBytes(paths);
    if ((formats & kIdList) && !paths.empty()) idList_ = IdListBytes(paths);
}

ItemsDataObject::ItemsDataObject(Formats format, std::vector<BYTE> bytes) {
    (format == kFileList ? fileList_ : idList_) = std::move(bytes);
}

const std::vector<BYTE>* ItemsDataObject::Bytes(const FORMATETC& format) const {
    if (!(format.tymed & TYMED_HGLOBAL) || format.dwAspect != DVASPECT_CONTENT) return nullptr;
    const std::vector<BYTE>* bytes = format.cfFormat == CF_HDROP         ? &fileList_
                                     : format.cfFormat == IdListFormat() ? &idList_
                                                                         : nullptr;
    return bytes != nullptr && !bytes->empty() ? bytes : nullptr;
}

// Each call hands out a copy of its own, which the receiver releases.
HRESULT ItemsDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (format == nullptr || medium == nullptr) return E_POINTER;
    const std::vector<BYTE>* bytes = Bytes(*format);
    if (bytes == nullptr) return DV_E_FORMATETC;
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, bytes->size());
    if (copy == nullptr) return E_OUTOFMEMORY;
    std::memcpy(::GlobalLock(copy), bytes->data(), bytes->size());
    ::GlobalUnlock(copy);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy;
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT ItemsDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }

HRESULT ItemsDataObject::QueryGetData(FORMATETC* format) {
    return format != nullptr && Bytes(*format) != nullptr ? S_OK : DV_E_FORMATETC;
}

HRESULT ItemsDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    if (out != nullptr) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT ItemsDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) { return E_NOTIMPL; }
HRESULT ItemsDataObject::EnumFormatEtc(DWORD, IEnumFORMATETC**) { return E_NOTIMPL; }
HRESULT ItemsDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) { return OLE_E_ADVISENOTSUPPORTED; }
HRESULT ItemsDataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }
HRESULT ItemsDataObject::EnumDAdvise(IEnumSTATDATA**) { return OLE_E_ADVISENOTSUPPORTED; }

}  // namespace test_support

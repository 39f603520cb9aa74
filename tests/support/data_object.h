#pragma once
// A data object of this process as Explorer hands one to a drop target:
// the items' file list (CF_HDROP), the shell's list of their item IDs, or
// both. COM carries it to a drop target in another process. Made by
// classlib::MakeComObject.
#include <windows.h>
#include <objidl.h>

#include <string>
#include <vector>

#include "classlib/system/com_object.h"

namespace test_support {

// The blocks of both formats as Explorer makes them, for tests to spoil:
// a DROPFILES block with wide names, and a CIDA of items that exist and
// share one folder.
std::vector<BYTE> FileListBytes(const std::vector<std::wstring>& paths);
std::vector<BYTE> IdListBytes(const std::vector<std::wstring>& paths);

class ItemsDataObject final : public classlib::ComObject<IDataObject> {
public:
    enum Formats { kFileList = 1, kIdList = 2 };

    // The ID list needs items that exist and share one folder.
    ItemsDataObject(const std::vector<std::wstring>& paths, int formats);
    // One format, offered with exactly these bytes, however malformed.
    ItemsDataObject(Formats format, std::vector<BYTE> bytes);

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override;

private:
    // The bytes of a format, or null when the object does not offer it.
    const std::vector<BYTE>* Bytes(const FORMATETC& format) const;

    std::vector<BYTE> fileList_;
    std::vector<BYTE> idList_;
};

}  // namespace test_support

#include "menu_handler/shell_items.h"

#include <servprov.h>
#include <shlguid.h>
#include <shlobj.h>

#include <utility>
#include <vector>

#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"

namespace menu_handler {

namespace {

using classlib::ComPtr;

HRESULT ItemPath(IShellItem& item, std::wstring& path) {
    classlib::UniqueCoTaskString name;
    const HRESULT result = item.GetDisplayName(SIGDN_FILESYSPATH, name.put());
    if (FAILED(result)) return result;
    path = name.get();
    return S_OK;
}

// Where an array offers no data object (Wine), the items' folder makes one,
// as it does for a drag; Explorer's selections share one folder.
HRESULT DataObjectOfFolder(IShellItemArray& items, IDataObject** data) {
    DWORD count = 0;
    HRESULT result = items.GetCount(&count);
    if (FAILED(result)) return result;
    if (count == 0) return E_INVALIDARG;
    std::vector<classlib::UniquePidl> absolute;
    absolute.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        ComPtr<IShellItem> item;
        result = items.GetItemAt(i, item.put());
        if (FAILED(result)) return result;
        LPITEMIDLIST list = nullptr;
        result = ::SHGetIDListFromObject(item.get(), &list);
        if (FAILED(result)) return result;
        absolute.emplace_back(list);
    }
    const classlib::UniquePidl parent(::ILClone(absolute[0].get()));
    if (!parent) return E_OUTOFMEMORY;
    ::ILRemoveLastID(parent.get());
    std::vector<PCUITEMID_CHILD> children;
    children.reserve(count);
    for (const classlib::UniquePidl& list : absolute) {
        if (!::ILIsParent(parent.get(), list.get(), TRUE)) return E_INVALIDARG;
        children.push_back(::ILFindLastID(list.get()));
    }
    ComPtr<IShellFolder> desktop;
    result = ::SHGetDesktopFolder(desktop.put());
    if (FAILED(result)) return result;
    ComPtr<IShellFolder> folder;
    if (ILIsEmpty(parent.get()))
        folder = std::move(desktop);
    else if (FAILED(result = desktop->BindToObject(parent.get(), nullptr, IID_PPV_ARGS(folder.put()))))
        return result;
    return folder->GetUIObjectOf(nullptr, count, children.data(), __uuidof(IDataObject), nullptr,
                                 reinterpret_cast<void**>(data));
}

}  // namespace

HRESULT FirstItemPath(IShellItemArray& items, std::wstring& path) {
    ComPtr<IShellItem> first;
    const HRESULT result = items.GetItemAt(0, first.put());
    return FAILED(result) ? result : ItemPath(*first.get(), path);
}

HRESULT SiteFolderPath(IUnknown& site, std::wstring& path) {
    ComPtr<IServiceProvider> services;
    HRESULT result = site.QueryInterface(IID_PPV_ARGS(services.put()));
    if (FAILED(result)) return result;
    ComPtr<IFolderView> view;
    result = services->QueryService(SID_SFolderView, IID_PPV_ARGS(view.put()));
    if (FAILED(result)) return result;
    ComPtr<IShellItem> folder;
    result = view->GetFolder(IID_PPV_ARGS(folder.put()));
    return FAILED(result) ? result : ItemPath(*folder.get(), path);
}

HRESULT ItemsDataObject(IShellItemArray& items, IDataObject** data) {
    *data = nullptr;
    if (SUCCEEDED(items.BindToHandler(nullptr, BHID_DataObject, IID_PPV_ARGS(data)))) return S_OK;
    return DataObjectOfFolder(items, data);
}

}  // namespace menu_handler

#include "menu_handler/folder_command.h"

#include <string>

#include "menu_handler/guarded_call.h"
#include "menu_handler/shell_items.h"
#include "menu_handler/zolt_beside.h"

namespace menu_handler {

// A folder or a drive comes as the item clicked; a background comes as the
// folder shown, in the items or, failing them, from the view of the site.
HRESULT FolderCommand::Invoke(IShellItemArray* items, IBindCtx* /*context*/) noexcept {
    return GuardedCall([&] {
        std::wstring folder;
        HRESULT result = items != nullptr ? FirstItemPath(*items, folder) : E_INVALIDARG;
        if (FAILED(result) && site_) result = SiteFolderPath(*site_.get(), folder);
        return FAILED(result) ? result : StartZoltOn(folder);
    });
}

HRESULT FolderCommand::SetSite(IUnknown* site) noexcept {
    site_.reset();
    if (site != nullptr) {
        site->AddRef();
        *site_.put() = site;
    }
    return S_OK;
}

HRESULT FolderCommand::GetSite(REFIID iid, void** site) noexcept {
    if (site == nullptr) return E_POINTER;
    *site = nullptr;
    return site_ ? site_->QueryInterface(iid, site) : E_FAIL;
}

}  // namespace menu_handler

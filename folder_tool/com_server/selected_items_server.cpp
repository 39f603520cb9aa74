#include "folder_tool/com_server/selected_items_server.h"

#include "classlib/system/unique_handle.h"
#include "folder_tool/com_server/dropped_paths.h"
#include "folder_tool/com_server/selection_class.h"

namespace folder_tool {

namespace {

// A drop copies nothing: the effect says so, so that no source ever deletes
// its items after a "move".
void OfferCopy(DWORD* effect) {
    if (effect != nullptr) *effect &= DROPEFFECT_COPY;
}

template <typename Interface>
HRESULT QueryOne(Interface* self, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(Interface)) {
        *object = self;
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

}  // namespace

HRESULT TSelectedItemsDropTarget::QueryInterface(REFIID iid, void** object) {
    return QueryOne<IDropTarget>(this, iid, object);
}

HRESULT TSelectedItemsDropTarget::DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) {
    OfferCopy(effect);
    return S_OK;
}

HRESULT TSelectedItemsDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    OfferCopy(effect);
    return S_OK;
}

HRESULT TSelectedItemsDropTarget::DragLeave() { return S_OK; }

HRESULT TSelectedItemsDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    OfferCopy(effect);
    // One selection per program; the window opens once this call has returned.
    if (dropped_) return S_OK;
    try {
        if (data != nullptr) paths_ = DroppedPaths(*data);
    } catch (...) {
        // Out of memory for the list: nothing arrived, and no exception may
        // leave a COM call.
        paths_.clear();
    }
    dropped_ = true;
    return S_OK;
}

HRESULT TSelectedItemsFactory::QueryInterface(REFIID iid, void** object) {
    return QueryOne<IClassFactory>(this, iid, object);
}

HRESULT TSelectedItemsFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return target_.QueryInterface(iid, object);
}

HRESULT TSelectedItemsFactory::LockServer(BOOL) { return S_OK; }

TSelectedItemsServer::TSelectedItemsServer() {
    if (!apartment_.Joined()) return;
    registered_ = SUCCEEDED(
        ::CoRegisterClassObject(kSelectionClassId, &factory_, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &registration_));
}

TSelectedItemsServer::~TSelectedItemsServer() {
    if (registered_) ::CoRevokeClassObject(registration_);
}

std::vector<std::wstring> TSelectedItemsServer::WaitForDrop(DWORD limitMs) {
    if (!registered_) return {};
    const classlib::UniqueThreadTimer limit(::SetTimer(nullptr, 0, limitMs, nullptr));
    if (!limit) return {};
    MSG msg;
    while (!target_.Dropped() && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == limit.get()) break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return target_.Paths();
}

}  // namespace folder_tool

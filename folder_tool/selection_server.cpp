#include "folder_tool/selection_server.h"

#include "classlib/system/same_text.h"
#include "classlib/system/unique_handle.h"
#include "folder_tool/dropped_paths.h"
#include "folder_tool/selection_class.h"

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

bool IsEmbeddingArgument(std::wstring_view argument) {
    return classlib::SameTextIgnoringCase(argument, L"-Embedding") ||
           classlib::SameTextIgnoringCase(argument, L"/Embedding");
}

HRESULT TSelectionDropTarget::QueryInterface(REFIID iid, void** object) {
    return QueryOne<IDropTarget>(this, iid, object);
}

HRESULT TSelectionDropTarget::DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) {
    OfferCopy(effect);
    return S_OK;
}

HRESULT TSelectionDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    OfferCopy(effect);
    return S_OK;
}

HRESULT TSelectionDropTarget::DragLeave() { return S_OK; }

HRESULT TSelectionDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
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

HRESULT TSelectionClassFactory::QueryInterface(REFIID iid, void** object) {
    return QueryOne<IClassFactory>(this, iid, object);
}

HRESULT TSelectionClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return target_.QueryInterface(iid, object);
}

HRESULT TSelectionClassFactory::LockServer(BOOL) { return S_OK; }

TSelectionServer::TSelectionServer() {
    if (!apartment_.Joined()) return;
    registered_ = SUCCEEDED(
        ::CoRegisterClassObject(kSelectionClassId, &factory_, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &registration_));
}

TSelectionServer::~TSelectionServer() {
    if (registered_) ::CoRevokeClassObject(registration_);
}

std::vector<std::wstring> TSelectionServer::WaitForDrop(DWORD limitMs) {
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

#include "folder_tool/com_server/drop_target.h"

#include "folder_tool/com_server/dropped_paths.h"

namespace folder_tool {

namespace {

// The drop only takes the paths; the items move later, when OK is pressed.
// The effect is at most a copy, never a move, so that no source deletes its
// items as it would after a move.
void OfferCopy(DWORD* effect) {
    if (effect != nullptr) *effect &= DROPEFFECT_COPY;
}

}  // namespace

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
    // Whatever the answer, the drop has arrived: without paths the server
    // ends, and no window opens on nothing.
    dropped_ = true;
    if (data == nullptr) return E_INVALIDARG;
    try {
        const HRESULT result = DroppedPaths(*data, paths_);
        if (FAILED(result)) paths_.clear();
        return result;
    } catch (...) {
        // Out of memory for the list: nothing arrived, and no exception may
        // leave a COM call.
        paths_.clear();
        return E_OUTOFMEMORY;
    }
}

}  // namespace folder_tool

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

}  // namespace folder_tool

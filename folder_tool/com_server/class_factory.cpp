#include "folder_tool/com_server/class_factory.h"

namespace folder_tool {

HRESULT TSelectedItemsFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return target_->QueryInterface(iid, object);
}

// The program's life does not follow the locks: it ends with its window, or
// without a drop when the wait for it is over.
HRESULT TSelectedItemsFactory::LockServer(BOOL) { return S_OK; }

}  // namespace folder_tool

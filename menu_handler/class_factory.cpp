#include "menu_handler/class_factory.h"

namespace menu_handler {

namespace {

LONG serverLocks = 0;

}  // namespace

HRESULT CommandFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return maker_(iid, object);
}

HRESULT CommandFactory::LockServer(BOOL lock) noexcept {
    if (lock)
        ::InterlockedIncrement(&serverLocks);
    else
        ::InterlockedDecrement(&serverLocks);
    return S_OK;
}

long CommandFactory::ServerLocks() noexcept { return ::InterlockedCompareExchange(&serverLocks, 0, 0); }

}  // namespace menu_handler

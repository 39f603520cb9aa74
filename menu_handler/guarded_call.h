#pragma once
// The body of a COM method, run so that no exception leaves it.
#include <windows.h>

#include <new>

namespace menu_handler {

// What `body` returns, or the HRESULT that says which exception it threw:
// Explorer hosts the DLL, and an exception crossing into it would end it.
template <typename Body>
HRESULT GuardedCall(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace menu_handler

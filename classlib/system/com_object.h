#pragma once
// COM objects of our own, as COM expects them: QueryInterface answered from
// the list of the object's interfaces, with the reference it hands out
// counted; reference counts that free the object after its last Release;
// and a maker that hands the first reference to a ComPtr.
#include <windows.h>
#include <objbase.h>

#include <new>
#include <utility>

#include "classlib/system/com_ptr.h"

namespace classlib {

namespace detail {
template <typename First, typename...>
struct FirstOf {
    using Type = First;
};
void CountComObject(long change) noexcept;
}  // namespace detail

// The interface `iid` of `self`, one of `Interfaces`, or IUnknown (through
// the first of them, so that every query for IUnknown gives one identity).
// The interface handed out is AddRef'ed; on failure `*object` is null.
template <typename... Interfaces, typename Object>
HRESULT QueryInterfaceFrom(Object* self, REFIID iid, void** object) noexcept {
    static_assert(sizeof...(Interfaces) > 0, "an object has at least one interface");
    if (object == nullptr) return E_POINTER;
    IUnknown* found = nullptr;
    const auto pick = [&](IUnknown* candidate, REFIID candidateIid) {
        if (found == nullptr && iid == candidateIid) found = candidate;
    };
    (pick(static_cast<Interfaces*>(self), __uuidof(Interfaces)), ...);
    if (found == nullptr && iid == __uuidof(IUnknown))
        found = static_cast<typename detail::FirstOf<Interfaces...>::Type*>(self);
    *object = found;
    if (found == nullptr) return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

// The objects made by MakeComObject that are still alive, in this module:
// a DLL may be unloaded only when none is.
long LiveComObjects() noexcept;

// The base of a COM object that implements `Interfaces`. It is made on the
// heap by MakeComObject alone and freed by its last Release.
template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return QueryInterfaceFrom<Interfaces...>(this, iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = ::InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

protected:
    ComObject() noexcept { detail::CountComObject(1); }
    virtual ~ComObject() { detail::CountComObject(-1); }

private:
    LONG references_ = 1;
};

// A new object of type `Object` (a ComObject), its first reference held by
// the pointer returned; empty when it could not be made. Nothing is thrown,
// so that it may be called inside a COM method.
template <typename Object, typename... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) noexcept {
    ComPtr<Object> made;
    try {
        *made.put() = new (std::nothrow) Object(std::forward<Arguments>(arguments)...);
    } catch (...) {
        // The object's constructor failed (out of memory for a member): none is made.
    }
    return made;
}

}  // namespace classlib

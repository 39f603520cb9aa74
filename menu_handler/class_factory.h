#pragma once
// The class object COM asks for each of the DLL's classes: it makes that
// class's commands, and holds the DLL while a client locks it.
#include <windows.h>
#include <unknwn.h>

#include "classlib/system/com_object.h"

namespace menu_handler {

class CommandFactory final : public classlib::ComObject<IClassFactory> {
public:
    // Makes a new object and asks it for interface `iid`.
    using Maker = HRESULT (*)(REFIID iid, void** object);

    explicit CommandFactory(Maker maker) noexcept : maker_(maker) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) noexcept override;

    // The locks that clients hold through LockServer.
    static long ServerLocks() noexcept;

private:
    Maker maker_;
};

// The maker of `Command` objects, for a CommandFactory.
template <typename Command>
HRESULT MakeCommand(REFIID iid, void** object) {
    const classlib::ComPtr<Command> made = classlib::MakeComObject<Command>();
    if (!made) return E_OUTOFMEMORY;
    return made->QueryInterface(iid, object);
}

}  // namespace menu_handler

#include "tests/support/menu_handler_dll.h"

#include "tests/support/program_start.h"

namespace test_support {

std::wstring MenuHandlerUnavailable() {
    if (sizeof(void*) != 8)
        return L"ZOLTMenu.dll is 64-bit only (Windows 11 loads no 32-bit handler): a 32-bit process cannot load it";
    if (::GetFileAttributesW(ProgramPath(kMenuHandlerDll).c_str()) == INVALID_FILE_ATTRIBUTES)
        return L"ZOLTMenu.dll is not built beside the tests";
    return {};
}

MenuHandlerDll::MenuHandlerDll(const std::wstring& path) : module_(::LoadLibraryW(path.c_str())) {
    if (!module_) return;
    // The exports have the types that COM gives them.
    getClassObject_ = reinterpret_cast<GetClassObjectFunction>(
        reinterpret_cast<void*>(::GetProcAddress(module_.get(), "DllGetClassObject")));
    canUnloadNow_ = reinterpret_cast<CanUnloadNowFunction>(
        reinterpret_cast<void*>(::GetProcAddress(module_.get(), "DllCanUnloadNow")));
}

HRESULT MenuHandlerDll::GetClassObject(REFCLSID id, REFIID iid, void** object) const {
    return getClassObject_(id, iid, object);
}

HRESULT MenuHandlerDll::CanUnloadNow() const { return canUnloadNow_(); }

classlib::ComPtr<IExplorerCommand> MenuHandlerDll::Command(REFCLSID id) const {
    classlib::ComPtr<IClassFactory> factory;
    classlib::ComPtr<IExplorerCommand> command;
    if (SUCCEEDED(GetClassObject(id, IID_PPV_ARGS(factory.put()))))
        factory->CreateInstance(nullptr, IID_PPV_ARGS(command.put()));
    return command;
}

}  // namespace test_support

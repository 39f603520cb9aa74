#pragma once
// ZOLTMenu.dll loaded into the calling process and reached as Explorer
// reaches it: through its exports and COM's interfaces, nothing else.
#include <windows.h>
#include <shobjidl.h>

#include <string>

#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"

namespace test_support {

inline constexpr wchar_t kMenuHandlerDll[] = L"ZOLTMenu.dll";

// Why a process cannot load the DLL, or empty when it can: the DLL is
// 64-bit only, as Windows 11 is.
std::wstring MenuHandlerUnavailable();

class MenuHandlerDll {
public:
    // The DLL at `path`; not loaded when it cannot be (see Loaded).
    explicit MenuHandlerDll(const std::wstring& path);

    bool Loaded() const { return getClassObject_ != nullptr && canUnloadNow_ != nullptr; }

    HRESULT GetClassObject(REFCLSID id, REFIID iid, void** object) const;
    HRESULT CanUnloadNow() const;

    // A new object of class `id` through its class factory; empty on failure.
    classlib::ComPtr<IExplorerCommand> Command(REFCLSID id) const;

private:
    using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using CanUnloadNowFunction = HRESULT(STDAPICALLTYPE*)();

    classlib::UniqueModule module_;
    GetClassObjectFunction getClassObject_ = nullptr;
    CanUnloadNowFunction canUnloadNow_ = nullptr;
};

}  // namespace test_support

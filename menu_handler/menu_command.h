#pragma once
// What the two commands of the menu share: a title from the DLL's table,
// ZOLT.exe's icon, always enabled, no tooltip and no submenu. Each command
// adds its Invoke.
#include <windows.h>
#include <shobjidl.h>

#include "classlib/system/com_object.h"
#include "menu_handler/command_texts.h"

namespace menu_handler {

// A command titled by text `TitleId`, named by its class id `ClassId`, that
// implements IExplorerCommand and `More` interfaces.
template <unsigned TitleId, const CLSID& ClassId, typename... More>
class MenuCommand : public classlib::ComObject<IExplorerCommand, More...> {
public:
    // Explorer asks these for every right-click while it waits to show its
    // menu: they touch no disk and no registry.
    HRESULT STDMETHODCALLTYPE GetTitle(IShellItemArray* /*items*/, LPWSTR* title) noexcept override {
        return CopyTitle(TitleId, title);
    }
    HRESULT STDMETHODCALLTYPE GetIcon(IShellItemArray* /*items*/, LPWSTR* icon) noexcept override {
        return CopyIconReference(icon);
    }
    HRESULT STDMETHODCALLTYPE GetState(IShellItemArray* /*items*/, BOOL /*okToBeSlow*/,
                                       EXPCMDSTATE* state) noexcept override {
        if (state == nullptr) return E_POINTER;
        *state = ECS_ENABLED;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetToolTip(IShellItemArray* /*items*/, LPWSTR* tip) noexcept override {
        if (tip != nullptr) *tip = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalName(GUID* name) noexcept override {
        if (name == nullptr) return E_POINTER;
        *name = ClassId;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFlags(EXPCMDFLAGS* flags) noexcept override {
        if (flags == nullptr) return E_POINTER;
        *flags = ECF_DEFAULT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnumSubCommands(IEnumExplorerCommand** commands) noexcept override {
        if (commands != nullptr) *commands = nullptr;
        return E_NOTIMPL;
    }
};

}  // namespace menu_handler

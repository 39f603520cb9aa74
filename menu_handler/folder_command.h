#pragma once
// "ZOLT" on a folder, a drive, a folder's background and the desktop: starts
// ZOLT.exe on that folder, as the registry verb does.
#include <windows.h>
#include <ocidl.h>
#include <shobjidl.h>

#include "classlib/system/com_ptr.h"
#include "menu_handler/menu_command.h"
#include "menu_handler/res/text_ids.h"
#include "product/class_ids.h"

namespace menu_handler {

class FolderCommand final : public MenuCommand<IDS_MENU_ZOLT, product::kFolderCommandClassId, IObjectWithSite> {
public:
    FolderCommand() = default;

    HRESULT STDMETHODCALLTYPE Invoke(IShellItemArray* items, IBindCtx* context) noexcept override;

    HRESULT STDMETHODCALLTYPE SetSite(IUnknown* site) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSite(REFIID iid, void** site) noexcept override;

private:
    // The view the command was opened on, when Explorer sets one.
    classlib::ComPtr<IUnknown> site_;
};

}  // namespace menu_handler

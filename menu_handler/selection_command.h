#pragma once
// "Move into new folder" on selected files and folders: hands the whole
// selection to ZOLT.exe through the class it serves for the registry verb,
// so that both menus lead to the same code.
#include <windows.h>
#include <shobjidl.h>

#include "menu_handler/menu_command.h"
#include "menu_handler/res/text_ids.h"
#include "product/class_ids.h"

namespace menu_handler {

class SelectionCommand final : public MenuCommand<IDS_MENU_MOVE_INTO_NEW_FOLDER, product::kSelectionCommandClassId> {
public:
    SelectionCommand() = default;

    HRESULT STDMETHODCALLTYPE Invoke(IShellItemArray* items, IBindCtx* context) noexcept override;
};

}  // namespace menu_handler

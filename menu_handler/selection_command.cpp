#include "menu_handler/selection_command.h"

#include <oleidl.h>

#include "classlib/system/com_ptr.h"
#include "menu_handler/guarded_call.h"
#include "menu_handler/shell_items.h"

namespace menu_handler {

namespace {

using classlib::ComPtr;

// What a drag from Explorer offers; ZOLT answers with a copy, so that
// Explorer never deletes what it moved.
constexpr DWORD kOfferedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

}  // namespace

// As the registry verb's drop: COM starts ZOLT.exe as the class's local
// server, and the drop returns at once while ZOLT opens its window.
HRESULT SelectionCommand::Invoke(IShellItemArray* items, IBindCtx* /*context*/) noexcept {
    if (items == nullptr) return E_INVALIDARG;
    return GuardedCall([&] {
        ComPtr<IDataObject> data;
        HRESULT result = ItemsDataObject(*items, data.put());
        if (FAILED(result)) return result;
        ComPtr<IDropTarget> target;
        result =
            ::CoCreateInstance(product::kSelectionClassId, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(target.put()));
        if (FAILED(result)) return result;
        // The window ZOLT opens comes to the front, as after the registry verb.
        ::CoAllowSetForegroundWindow(target.get(), nullptr);
        DWORD effect = kOfferedEffects;
        result = target->DragEnter(data.get(), MK_LBUTTON, POINTL{}, &effect);
        if (FAILED(result)) return result;
        if (effect == DROPEFFECT_NONE) {
            target->DragLeave();
            return E_FAIL;
        }
        effect = kOfferedEffects;
        return target->Drop(data.get(), MK_LBUTTON, POINTL{}, &effect);
    });
}

}  // namespace menu_handler

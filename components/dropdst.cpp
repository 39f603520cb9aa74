#include "components/dropdst.h"

#include <shellapi.h>

#include <string>

#include "classlib/system/unique_handle.h"
#include "classlib/ui/application_services.h"

namespace components {

TDropDst::TDropDst(classlib::TComponent* AOwner) : TControlHook(AOwner) {}

void TDropDst::Loaded() {
    TControlHook::Loaded();
    UpdateDragAccept();
}

void TDropDst::SetAcceptDrop(bool Value) {
    if (Value == FAcceptDrop) return;
    FAcceptDrop = Value;
    UpdateDragAccept();
}

void TDropDst::TargetHandleChanged(int Reason) {
    TControlHook::TargetHandleChanged(Reason);
    // A new window starts unregistered.
    UpdateDragAccept();
}

void TDropDst::TargetWndProc(classlib::TMessage& Message) {
    if (Message.Msg != WM_DROPFILES) {
        TControlHook::TargetWndProc(Message);
        return;
    }
    // The drop is handled whatever AcceptDrop says, and finished on every path.
    const classlib::UniqueHdrop drop(reinterpret_cast<HDROP>(Message.WParam));
    try {
        DoFileDrop(drop.get());
    } catch (...) {
        // The application's standard display.
        classlib::ApplicationServices().HandleException(this);
    }
}

void TDropDst::UpdateDragAccept() {
    if (FHWndHookTarget == nullptr || !IsWindow(FHWndHookTarget)) return;
    DragAcceptFiles(FHWndHookTarget, FAcceptDrop ? TRUE : FALSE);
}

void TDropDst::DoFileDrop(HDROP Drop) {
    if (!OnFileDrop) return;
    constexpr UINT kCountQuery = 0xFFFFFFFF;
    const UINT count = DragQueryFileW(Drop, kCountQuery, nullptr, 0);
    classlib::TStringList files;
    for (UINT index = 0; index < count; ++index) {
        // Each name is read whole, however long: a cut path could name
        // another folder that exists.
        const UINT length = DragQueryFileW(Drop, index, nullptr, 0);
        std::wstring name(length, L'\0');
        name.resize(DragQueryFileW(Drop, index, name.data(), length + 1));
        files.Add(std::move(name));
    }
    POINT point{};
    DragQueryPoint(Drop, &point);
    OnFileDrop(this, files, point.x, point.y);
}

}  // namespace components

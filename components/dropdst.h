#pragma once
// DROPDST: makes the hooked window a target for files dropped from the shell
// and reports each drop as one event.
#include <windows.h>

#include <functional>

#include "classlib/text/string_list.h"
#include "components/ctlhook.h"

namespace components {

// Files: the dropped full paths in the drop's order, valid during the call.
// X, Y: the drop point, in the hooked window's client coordinates for a drop
// in its client area.
using TFileDropEvent = std::function<void(classlib::TObject* Sender, const classlib::TStrings& Files, int X, int Y)>;

class TDropDst : public TControlHook {
public:
    explicit TDropDst(classlib::TComponent* AOwner);

    void Loaded() override;

    TFileDropEvent OnFileDrop;

    bool AcceptDrop() const { return FAcceptDrop; }
    // Registers or withdraws the window at once, and only on a change.
    void SetAcceptDrop(bool Value);

    using TControlHook::SetTarget;
    using TControlHook::Target;

protected:
    void TargetHandleChanged(int Reason) override;
    void TargetWndProc(classlib::TMessage& Message) override;

private:
    void UpdateDragAccept();
    void DoFileDrop(HDROP Drop);

    bool FAcceptDrop = true;
};

}  // namespace components

#pragma once
// The class object that COM asks for the selected items' drop target.
#include <windows.h>
#include <ole2.h>

#include "classlib/system/com_object.h"
#include "classlib/system/com_ptr.h"

namespace folder_tool {

// Every object asked for is the one drop target of the program.
class TSelectedItemsFactory final : public classlib::ComObject<IClassFactory> {
public:
    explicit TSelectedItemsFactory(classlib::ComPtr<IDropTarget> target) noexcept : target_(std::move(target)) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    classlib::ComPtr<IDropTarget> target_;
};

}  // namespace folder_tool

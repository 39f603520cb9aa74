#pragma once
// The drop target that Explorer drops the selected items on: the drop hands
// over their paths and returns at once; the window opens afterwards.
#include <windows.h>
#include <ole2.h>

#include <string>
#include <utility>
#include <vector>

#include "classlib/system/com_object.h"

namespace folder_tool {

class TSelectedItemsDropTarget final : public classlib::ComObject<IDropTarget> {
public:
    bool Dropped() const { return dropped_; }
    // The dropped paths, handed over once: a copy of a large selection
    // would cost an allocation per item.
    std::vector<std::wstring> TakePaths() { return std::move(paths_); }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

private:
    bool dropped_ = false;
    std::vector<std::wstring> paths_;
};

}  // namespace folder_tool

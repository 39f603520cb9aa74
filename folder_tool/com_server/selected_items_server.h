#pragma once
// ZOLT as the local server of its class: Explorer starts it with
// -Embedding, makes the class's one object, a drop target, and drops the
// selected items on it. The drop hands over the paths and returns at once;
// the window opens afterwards.
#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "classlib/system/com_ptr.h"

namespace folder_tool {

// How long a start by COM waits for its drop before it ends unseen.
inline constexpr DWORD kNoDropMs = 8000;

// The drop target that Explorer drops the selection on. It lives in the
// server object, which outlives every call: reference counts are not used.
class TSelectedItemsDropTarget final : public IDropTarget {
public:
    bool Dropped() const { return dropped_; }
    const std::vector<std::wstring>& Paths() const { return paths_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

private:
    bool dropped_ = false;
    std::vector<std::wstring> paths_;
};

// Makes the one drop target for COM.
class TSelectedItemsFactory final : public IClassFactory {
public:
    explicit TSelectedItemsFactory(TSelectedItemsDropTarget& target) : target_(target) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    TSelectedItemsDropTarget& target_;
};

// Joins a single-threaded apartment and offers the class for one use, for
// the life of the object, which is the life of the program: Explorer's last
// calls (its releases) may still arrive while the window is open.
class TSelectedItemsServer {
public:
    TSelectedItemsServer();
    ~TSelectedItemsServer();
    TSelectedItemsServer(const TSelectedItemsServer&) = delete;
    TSelectedItemsServer& operator=(const TSelectedItemsServer&) = delete;

    // Handles the thread's messages, COM's calls among them, until the drop
    // has arrived or `limitMs` has passed. The dropped paths, or none.
    std::vector<std::wstring> WaitForDrop(DWORD limitMs);

private:
    TSelectedItemsDropTarget target_;
    TSelectedItemsFactory factory_{target_};
    // After the objects, so that it goes first: leaving the apartment
    // releases what clients still hold of them.
    classlib::ComApartment apartment_;
    DWORD registration_ = 0;
    bool registered_ = false;
};

}  // namespace folder_tool

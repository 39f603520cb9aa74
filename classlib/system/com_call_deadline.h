#pragma once
// A time limit for this thread's outgoing COM calls to other processes. A
// call still waiting for its answer when the time is up is cancelled and
// fails with RPC_E_CALL_CANCELED, so a server that does not answer cannot
// hold the thread.
#include <windows.h>
#include <objidl.h>

#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"

namespace classlib {

// Registered as the apartment's message filter for the life of the object;
// the previous filter comes back afterwards. The thread must have joined a
// single-threaded apartment.
class ComCallDeadline final : public IMessageFilter {
public:
    explicit ComCallDeadline(DWORD milliseconds);
    ~ComCallDeadline();
    ComCallDeadline(const ComCallDeadline&) = delete;
    ComCallDeadline& operator=(const ComCallDeadline&) = delete;

    bool Passed() const;

    // Lives on the stack: reference counts are not used.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD callType, HTASK caller, DWORD tickCount,
                                               LPINTERFACEINFO interfaceInfo) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tickCount, DWORD pendingType) override;

private:
    ULONGLONG deadline_;
    ComPtr<IMessageFilter> previous_;
    bool registered_ = false;
    // COM asks the filter only when a message arrives while a call waits;
    // the timer makes sure one does.
    UniqueThreadTimer timer_;
};

}  // namespace classlib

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

// Registers a message filter that keeps the limit as the apartment's filter
// for the life of the object; the previous filter comes back afterwards.
// The thread must have joined a single-threaded apartment.
class ComCallDeadline {
public:
    explicit ComCallDeadline(DWORD milliseconds);
    ~ComCallDeadline();
    ComCallDeadline(const ComCallDeadline&) = delete;
    ComCallDeadline& operator=(const ComCallDeadline&) = delete;

    bool Passed() const;

private:
    ULONGLONG deadline_;
    ComPtr<IMessageFilter> filter_;  // ours; null when it could not be made
    ComPtr<IMessageFilter> previous_;
    bool registered_ = false;
    // COM asks the filter only when a message arrives while a call waits;
    // the timer makes sure one does.
    UniqueThreadTimer timer_;
};

}  // namespace classlib

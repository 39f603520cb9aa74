#include "classlib/system/com_call_deadline.h"

namespace classlib {

namespace {

// How often a waiting call looks at the clock.
constexpr UINT kTickMs = 25;
// A rejected call is tried again after this long while time is left.
constexpr DWORD kRetryMs = 100;
constexpr DWORD kCancel = static_cast<DWORD>(-1);

}  // namespace

ComCallDeadline::ComCallDeadline(DWORD milliseconds)
    : deadline_(::GetTickCount64() + milliseconds), timer_(::SetTimer(nullptr, 0, kTickMs, nullptr)) {
    registered_ = SUCCEEDED(::CoRegisterMessageFilter(this, previous_.put()));
}

ComCallDeadline::~ComCallDeadline() {
    if (registered_) {
        ComPtr<IMessageFilter> ours;
        ::CoRegisterMessageFilter(previous_.get(), ours.put());
    }
}

bool ComCallDeadline::Passed() const { return ::GetTickCount64() >= deadline_; }

HRESULT ComCallDeadline::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IMessageFilter)) {
        *object = static_cast<IMessageFilter*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

DWORD ComCallDeadline::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) { return SERVERCALL_ISHANDLED; }

DWORD ComCallDeadline::RetryRejectedCall(HTASK, DWORD, DWORD rejectType) {
    if (rejectType != SERVERCALL_RETRYLATER) return kCancel;
    return ::GetTickCount64() + kRetryMs < deadline_ ? kRetryMs : kCancel;
}

DWORD ComCallDeadline::MessagePending(HTASK, DWORD, DWORD) {
    return Passed() ? PENDINGMSG_CANCELCALL : PENDINGMSG_WAITDEFPROCESS;
}

}  // namespace classlib

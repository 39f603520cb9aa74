#include "classlib/system/com_call_deadline.h"

#include "classlib/system/com_object.h"

namespace classlib {

namespace {

// How often a waiting call looks at the clock.
constexpr UINT kTickMs = 25;
// A rejected call is tried again after this long while time is left.
constexpr DWORD kRetryMs = 100;
constexpr DWORD kCancel = static_cast<DWORD>(-1);

bool IsPast(ULONGLONG deadline) { return ::GetTickCount64() >= deadline; }

class DeadlineFilter final : public ComObject<IMessageFilter> {
public:
    explicit DeadlineFilter(ULONGLONG deadline) noexcept : deadline_(deadline) {}

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD rejectType) override {
        if (rejectType != SERVERCALL_RETRYLATER) return kCancel;
        return ::GetTickCount64() + kRetryMs < deadline_ ? kRetryMs : kCancel;
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
        return IsPast(deadline_) ? PENDINGMSG_CANCELCALL : PENDINGMSG_WAITDEFPROCESS;
    }

private:
    ULONGLONG deadline_;
};

}  // namespace

ComCallDeadline::ComCallDeadline(DWORD milliseconds)
    : deadline_(::GetTickCount64() + milliseconds),
      filter_(MakeComObject<DeadlineFilter>(deadline_).As<IMessageFilter>()),
      timer_(::SetTimer(nullptr, 0, kTickMs, nullptr)) {
    registered_ = filter_ && SUCCEEDED(::CoRegisterMessageFilter(filter_.get(), previous_.put()));
}

ComCallDeadline::~ComCallDeadline() {
    if (registered_) {
        ComPtr<IMessageFilter> ours;
        ::CoRegisterMessageFilter(previous_.get(), ours.put());
    }
}

bool ComCallDeadline::Passed() const { return IsPast(deadline_); }

}  // namespace classlib

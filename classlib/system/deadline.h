#pragma once
// A moment a given time from now, and the time left until it, so that
// several waits can share one limit.
#include <windows.h>

#include <functional>

namespace classlib {

class TDeadline {
public:
    // Milliseconds since some fixed moment; the system's tick count unless a
    // test supplies its own.
    using Clock = std::function<ULONGLONG()>;

    explicit TDeadline(DWORD milliseconds, Clock clock = ::GetTickCount64)
        : clock_(std::move(clock)), at_(clock_() + milliseconds) {}

    DWORD RemainingMs() const {
        const ULONGLONG now = clock_();
        return now >= at_ ? 0 : static_cast<DWORD>(at_ - now);
    }
    bool Passed() const { return RemainingMs() == 0; }

private:
    Clock clock_;
    ULONGLONG at_;
};

}  // namespace classlib

#pragma once
// The Win32 calls that a probed start-up times, and how the probe tells that
// its window is ready for typing and then painted.
#include <functional>

namespace bench {

struct ProbeEvents {
    // Ready: the focus is in a window of this class and its top-level window
    // is visible, which is what the benchmark waits for from outside.
    const wchar_t* focusClass = nullptr;
    std::function<void()> onReady;
    // Every window that was waiting for its first paint has had it. The
    // top-level window is then sent WM_CLOSE, which ends the run.
    std::function<void()> onPainted;
};

// Puts the timers between this program's code and the system, and starts
// watching for ready and painted. Returns the number of calls timed.
int StartTimedCalls(ProbeEvents events);

}  // namespace bench

#pragma once
// Where a probed start-up spends its time: every timed Win32 call adds its own
// time (its whole time less that of the timed calls made inside it) to a kind
// of work, to its label and to the window it works on. One thread only.
#include <array>
#include <map>
#include <string>

namespace bench {

enum class Work {
    WindowClasses,
    CommonControls,
    WindowCreation,
    MonitorAndDpi,
    Fonts,
    Icon,
    Layout,
    Showing,
    ControlState,
    Bookkeeping,
    DropRegistration,
    SettingsFile,
    ExplorerSearch,
    Count
};

// The row name of a kind of work, with the calls it covers.
const char* WorkName(Work work);

struct CallTotal {
    double seconds = 0;
    int calls = 0;
};

struct WorkTotals {
    std::array<CallTotal, static_cast<size_t>(Work::Count)> work;
    std::map<std::string, CallTotal> byLabel;
    std::map<std::string, CallTotal> windowsByClass;  // CreateWindowExW, own time
    // Every timed call on a window (its first argument), its creation included.
    std::map<std::string, CallTotal> byWindow;
};

// A timed call starts and ends. `label` names the call in the totals;
// `window` is the window it works on, if any.
void BeginCall(Work work, const char* label, const void* window = nullptr);
// Returns the call's own time in seconds.
double EndCall();
// A window was made; it goes by its class and number until it is named.
void RecordWindowCreation(const void* window, const std::string& className, double seconds);
void NameWindow(const void* window, std::string name);

// The totals so far, calls still running counted up to now.
WorkTotals CurrentTotals();
// Forgets what was counted so far.
void ResetTotals();

// What timing one call adds to it, in seconds; measured, then forgotten.
double TimedCallCost();

// Begins a timed call on construction and ends it on destruction.
class TimedCall {
public:
    TimedCall(Work work, const char* label, const void* window) { BeginCall(work, label, window); }
    ~TimedCall() { EndCall(); }
    TimedCall(const TimedCall&) = delete;
    TimedCall& operator=(const TimedCall&) = delete;
};

}  // namespace bench

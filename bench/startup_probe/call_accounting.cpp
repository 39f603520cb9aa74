/*
 * Keeps a stack of the timed calls in progress and adds each finished call's own time to totals by
 * kind of work, label and window. BeginCall pushes a frame; EndCall pops it and hands its whole
 * time to the frame below, so nested time counts once. The two must therefore pair up in strict
 * nesting. Windows are counted by handle and get their names only when CurrentTotals makes its
 * copy, so a name given late also covers earlier calls. The state is shared by the whole process
 * and has no lock.
 */
#include "bench/startup_probe/call_accounting.h"

#include <vector>

#include "bench/timing.h"

namespace bench {

namespace {

struct Frame {
    Work work;
    const char* label;
    const void* window;
    double start;
    double nested;  // whole time of the timed calls made inside this one
};

std::vector<Frame> running;
WorkTotals totals;
std::map<const void*, CallTotal> byWindow;
std::map<const void*, std::string> windowNames;
std::map<std::string, int> windowsMade;  // by class, for the names

void AddTo(CallTotal& total, double ownSeconds, int calls) {
    total.seconds += ownSeconds;
    total.calls += calls;
}

void Add(WorkTotals& to, std::map<const void*, CallTotal>& toWindows, const Frame& frame, double ownSeconds,
         int calls) {
    AddTo(to.work[static_cast<size_t>(frame.work)], ownSeconds, calls);
    AddTo(to.byLabel[frame.label], ownSeconds, calls);
    if (frame.window != nullptr) AddTo(toWindows[frame.window], ownSeconds, calls);
}

}  // namespace

const char* WorkName(Work work) {
    switch (work) {
        case Work::WindowClasses: return "Window classes (RegisterClassExW, GetClassInfoExW, LoadCursorW)";
        case Work::CommonControls: return "InitCommonControlsEx";
        case Work::WindowCreation: return "Window creation (CreateWindowExW, own time)";
        case Work::MonitorAndDpi: return "Monitor and DPI look-up (LoadLibraryW shcore.dll, MonitorFromPoint)";
        case Work::Fonts: return "Fonts (CreateFontIndirectW, WM_SETFONT, text metrics, menu font)";
        case Work::Icon: return "Icon (LoadImageW, WM_SETICON)";
        case Work::Layout: return "Layout (SetWindowPos, rectangles, child visibility)";
        case Work::Showing: return "Showing the window, activation, focus";
        case Work::ControlState: return "Captions and control state (SetWindowTextW, other messages)";
        case Work::Bookkeeping: return "Window bookkeeping (window properties, user data)";
        case Work::DropRegistration: return "Drop registration (DragAcceptFiles)";
        case Work::SettingsFile: return "Settings file (CreateFileW, ReadFile)";
        case Work::ExplorerSearch: return "Explorer search (GetWindow, GetClassNameW, SHAppBarMessage)";
        case Work::Count: break;
    }
    return "?";
}

void BeginCall(Work work, const char* label, const void* window) {
    running.push_back({work, label, window, NowSeconds(), 0});
}

double EndCall() {
    const Frame frame = running.back();
    running.pop_back();
    const double whole = NowSeconds() - frame.start;
    const double own = whole - frame.nested;
    Add(totals, byWindow, frame, own, 1);
    // The outer call is charged the whole time, not the own time. With A taking 10 ms around B
    // taking 6 ms around C taking 2 ms, B hands 6 to A, so the own times are 4, 4 and 2 and add up
    // to 10.
    if (!running.empty()) running.back().nested += whole;
    return own;
}

// Takes the own time that EndCall returned for the creation. BeginCall had no window to charge
// then, so adding the time to byWindow here does not count it twice.
void RecordWindowCreation(const void* window, const std::string& className, double seconds) {
    AddTo(totals.windowsByClass[className], seconds, 1);
    AddTo(byWindow[window], seconds, 1);
    windowNames[window] = className + " " + std::to_string(++windowsMade[className]);
}

void NameWindow(const void* window, std::string name) { windowNames[window] = std::move(name); }

WorkTotals CurrentTotals() {
    WorkTotals now = totals;
    std::map<const void*, CallTotal> nowByWindow = byWindow;
    const double time = NowSeconds();
    // From the innermost call out: each running call owns its time so far
    // less that of the calls inside it.
    double inner = 0;
    for (auto frame = running.rbegin(); frame != running.rend(); ++frame) {
        const double whole = time - frame->start;
        // Zero calls, since EndCall counts the call when it ends. If an outer call began 10 ms ago
        // with 2 ms nested and an inner one began 3 ms ago, they own 5 and 3 ms so far.
        Add(now, nowByWindow, *frame, whole - frame->nested - inner, 0);
        inner = whole;
    }
    for (const auto& [window, total] : nowByWindow) {
        const auto name = windowNames.find(window);
        // Windows that the program did not make itself, such as the desktop.
        AddTo(now.byWindow[name != windowNames.end() ? name->second : "other windows"], total.seconds, total.calls);
    }
    return now;
}

// The running frames, window names and numbering stay, so EndCall still finds its frame and
// windows made earlier keep their names.
void ResetTotals() {
    totals = WorkTotals{};
    byWindow.clear();
}

double TimedCallCost() {
    constexpr int kCalls = 1000;
    const double start = NowSeconds();
    for (int i = 0; i < kCalls; ++i) {
        BeginCall(Work::Bookkeeping, "calibration");
        EndCall();
    }
    const double cost = (NowSeconds() - start) / kCalls;
    // Drops all totals, not just the calibration calls, so the measurement has to come before any
    // counting that matters.
    ResetTotals();
    return cost;
}

}  // namespace bench

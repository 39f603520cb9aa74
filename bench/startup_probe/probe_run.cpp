/*
 * Runs the measuring side of a probe from its entry point to its exit. The constructor reads the
 * command line, measures the timing cost and switches the timed calls on; callbacks then take the
 * totals at ready and mark the first paint. The destructor writes the report.
 */
#include "bench/startup_probe/probe_run.h"

#include <cstdlib>

#include "bench/startup_probe/call_accounting.h"
#include "bench/startup_probe/timed_calls.h"
#include "bench/timing.h"
#include "classlib/system/param_str.h"

namespace bench {

namespace {

constexpr int kStartArgument = 2;
constexpr int kReportArgument = 3;

std::vector<ReportLine> Lines(const std::map<std::string, CallTotal>& totals) {
    std::vector<ReportLine> lines;
    for (const auto& [name, total] : totals) lines.push_back({name, total.seconds, total.calls});
    return lines;
}

}  // namespace

ProbeRun::ProbeRun(double entered, const wchar_t* focusClass)
    : start_(std::wcstod(classlib::ParamStr(kStartArgument).c_str(), nullptr)),
      reportPath_(classlib::ParamStr(kReportArgument)) {
    report_.marks.push_back({probe_mark::kEntry, entered - start_, 0});
    // Must come before StartTimedCalls, because it ends by clearing all totals.
    report_.timedCallSeconds = TimedCallCost();
    // The callbacks hold `this`, so the object has to outlive the program's message loop.
    StartTimedCalls({focusClass, [this] { TakeTotals(); }, [this] { Mark(probe_mark::kPainted); }});
    setupSeconds_ = NowSeconds() - entered;
}

ProbeRun::~ProbeRun() {
    if (!reportPath_.empty()) report_.Write(reportPath_);
}

void ProbeRun::Mark(const char* name) { report_.marks.push_back({name, SinceStart(), 0}); }

void ProbeRun::CountCallsFromHere() { ResetTotals(); }

void ProbeRun::TakeTotals() {
    // Marked first, so that copying the totals does not delay the mark.
    Mark(probe_mark::kReady);
    const WorkTotals totals = CurrentTotals();
    for (size_t i = 0; i < totals.work.size(); ++i)
        report_.work.push_back({WorkName(static_cast<Work>(i)), totals.work[i].seconds, totals.work[i].calls});
    report_.calls = Lines(totals.byLabel);
    report_.windows = Lines(totals.windowsByClass);
    report_.byWindow = Lines(totals.byWindow);
}

// With a start at 100.000, a set-up of 0.004 and a clock at 100.250, the mark is 0.246.
double ProbeRun::SinceStart() const { return NowSeconds() - setupSeconds_ - start_; }

}  // namespace bench

#pragma once
// The frame of a start-up probe. Its command line is that of the program it
// stands for with two arguments added: <target folder> <start> <report file>,
// where <start> is the benchmark's clock (NowSeconds) just before it called
// CreateProcessW. Times the program's Win32 calls, marks the steps and
// writes the report when it goes.
#include <string>

#include "bench/startup_probe/probe_report.h"

namespace bench {

class ProbeRun {
public:
    // Made first thing at the entry point, with the time of entry; the focus
    // class tells when the window is ready for typing.
    ProbeRun(double entered, const wchar_t* focusClass);
    ~ProbeRun();
    ProbeRun(const ProbeRun&) = delete;
    ProbeRun& operator=(const ProbeRun&) = delete;

    void Mark(const char* name);
    // The timed calls count from here on: what came before is a step of its own.
    void CountCallsFromHere();

private:
    void TakeTotals();
    double SinceStart() const;

    double start_ = 0;
    double setupSeconds_ = 0;  // the probe's own set-up, left out of every mark
    std::wstring reportPath_;
    ProbeReport report_;
};

}  // namespace bench

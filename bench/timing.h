#pragma once
// Timing for side-by-side measurements: a stopwatch, and pairs of runs taken
// in alternating order so that drift of the machine hits both sides alike.
#include <functional>
#include <vector>

namespace bench {

// Seconds since an arbitrary start, from the performance counter.
double NowSeconds();

// The median of the values (the mean of the middle two for an even count);
// 0 for none.
double Median(std::vector<double> values);

struct PairedTimes {
    std::vector<double> tool;   // seconds per run of the tool's path
    std::vector<double> limit;  // seconds per run of the bare limit

    double MedianTool() const { return Median(tool); }
    double MedianLimit() const { return Median(limit); }
    // The median of the per-pair ratios tool / limit.
    double MedianRatio() const;
};

// Each function runs once and returns its own measured seconds, so that set-up
// and clean-up stay outside the figure. Pair i runs the tool first when i is
// even and the limit first when it is odd.
PairedTimes RunAlternating(int pairs, const std::function<double()>& tool, const std::function<double()>& limit);

}  // namespace bench

#include "bench/timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

double NowSeconds() {
    static const double ticksPerSecond = [] {
        LARGE_INTEGER frequency;
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerSecond;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    if (values.size() % 2 == 1) return values[middle];
    const double upper = values[middle];
    const double lower = *std::max_element(values.begin(), values.begin() + middle);
    return (lower + upper) / 2;
}

double PairedTimes::MedianRatio() const {
    std::vector<double> ratios;
    for (size_t i = 0; i < tool.size() && i < limit.size(); ++i)
        if (limit[i] > 0) ratios.push_back(tool[i] / limit[i]);
    return Median(std::move(ratios));
}

PairedTimes RunAlternating(int pairs, const std::function<double()>& tool, const std::function<double()>& limit) {
    PairedTimes times;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            times.tool.push_back(tool());
            times.limit.push_back(limit());
        } else {
            times.limit.push_back(limit());
            times.tool.push_back(tool());
        }
    }
    if (std::getenv("ZOLT_BENCH_RAW")) {
        for (size_t i = 0; i < times.tool.size(); ++i)
            std::fprintf(stderr, "%8.1f %8.1f\n", times.tool[i] * 1e3, times.limit[i] * 1e3);
        std::fprintf(stderr, "--\n");
    }
    return times;
}

}  // namespace bench

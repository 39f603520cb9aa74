#include "bench/table.h"

#include <cstdio>

namespace bench {

namespace {

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

Row RatioRow(std::string figure, std::string tool, std::string limit, double ratio, double goal) {
    return {std::move(figure), std::move(tool),        std::move(limit),
            Ratio(ratio),      Format("<= %gx", goal), ratio <= goal ? "yes" : "no"};
}

std::string Ratio(double ratio) { return Format("%.2fx", ratio); }
std::string Milliseconds(double seconds) { return Format("%.1f ms", seconds * 1e3); }
std::string Nanoseconds(double seconds) { return Format("%.0f ns", seconds * 1e9); }
std::string Megabytes(double bytes) { return Format("%.1f MB", bytes / (1024.0 * 1024.0)); }

void PrintTable(const std::vector<Row>& rows) {
    std::printf("| Figure | ZOLT | Limit | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.figure.c_str(), row.tool.c_str(), row.limit.c_str(),
                    row.ratio.c_str(), row.goal.c_str(), row.met.c_str());
    }
    std::fflush(stdout);
}

}  // namespace bench

#pragma once
// The printed result: one Markdown table, a row per figure.
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string figure;
    std::string tool;   // what the tool's path took
    std::string limit;  // what the limit took
    std::string ratio;  // tool against limit, or empty
    std::string goal;
    std::string met;  // "yes", "no" or empty where there is no goal
};

// A ratio figure: "1.07x", and whether it is within `goal` (as a factor).
Row RatioRow(std::string figure, std::string tool, std::string limit, double ratio, double goal);

// "1.07x".
std::string Ratio(double ratio);
// "12.3 ms", "850 ns", "4.1 MB" and the like.
std::string Milliseconds(double seconds);
std::string Nanoseconds(double seconds);
std::string Megabytes(double bytes);

void PrintTable(const std::vector<Row>& rows);

}  // namespace bench

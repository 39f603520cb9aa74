// Measures ZOLT's paths side by side with the limits of the machine and
// prints one Markdown table. Usage: zolt_bench [pairs [startup|breakdown|folders|drops|typing|hook|menu]]
// With ZOLT_BENCH_RAW set, each pair's times go to stderr, to judge the noise,
// and the start-up breakdown also lists every timed call. With
// ZOLT_BENCH_SMALL_DROP set, the drops make only the row of 10,000 items.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/drop_figures.h"
#include "bench/folder_figures.h"
#include "bench/hook_figure.h"
#include "bench/menu_figures.h"
#include "bench/startup_breakdown.h"
#include "bench/startup_figures.h"
#include "bench/table.h"
#include "bench/typing_figures.h"

int main(int argc, char** argv) {
    constexpr int kDefaultPairs = 7;
    const int pairs = argc > 1 ? std::atoi(argv[1]) : kDefaultPairs;
    const char* only = argc > 2 ? argv[2] : nullptr;
    if (pairs < 1) {
        std::fprintf(stderr, "usage: zolt_bench [pairs [startup|breakdown|folders|drops|typing|hook|menu]]\n");
        return 2;
    }
    const auto wanted = [only](const char* group) { return only == nullptr || std::strcmp(only, group) == 0; };
    std::vector<bench::Row> rows;
    if (wanted("startup")) rows = bench::StartupFigures(pairs);
    if (wanted("folders"))
        for (bench::Row& row : bench::FolderFigures(pairs)) rows.push_back(std::move(row));
    if (wanted("drops"))
        for (bench::Row& row : bench::DropFigures(pairs)) rows.push_back(std::move(row));
    if (wanted("typing"))
        for (bench::Row& row : bench::TypingFigures(pairs)) rows.push_back(std::move(row));
    if (wanted("hook")) rows.push_back(bench::HookFigure(pairs));
    if (wanted("menu")) rows.push_back(bench::MenuFigure(pairs));
    if (!rows.empty()) bench::PrintTable(rows);
    if (wanted("breakdown")) bench::PrintStartupBreakdown(2 * pairs + 1);
    return 0;
}

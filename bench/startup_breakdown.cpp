/*
 * Runs three probe programs in turns, reads the report each leaves in a file, and prints Markdown
 * tables that split the time to ready into parts. RunProbe lets through only reports with the
 * marks that the later code relies on. Functions of the LinesOf shape turn a report into named
 * lines; NamesOf gathers the row names over all sides, and Pick finds one side's figure for a
 * name. The order of the sides carries meaning: the first is the program examined, the last the
 * baseline it is compared with.
 */
#include "bench/startup_breakdown.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/desktop_keeper.h"
#include "bench/program_start.h"
#include "bench/startup_probe/probe_report.h"
#include "bench/timing.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/scratch_folder.h"

namespace bench {

namespace {

constexpr DWORD kProbeTimeoutMs = 20000;

constexpr char kProcessStart[] = "Process start to entry point (the program and its DLLs loaded)";
constexpr char kSettingsFolder[] = "Settings folder (InitAppDataFolder)";
// PrintPartsTable looks for this exact text to place the rows per window class, so it must equal
// the name of that line in a report's work list.
constexpr char kWindowCreation[] = "Window creation (CreateWindowExW, own time)";
constexpr char kUntimed[] = "Own code and calls not timed";

using Reports = std::vector<ProbeReport>;

// Gives the report of one run, or nothing, with a warning, when the probe timed out or its report
// is unusable.
std::optional<ProbeReport> RunProbe(const std::wstring& program, const std::wstring& target,
                                    const std::wstring& reportPath) {
    wchar_t start[32];
    // The clock is read before the process exists and passed on as an argument, with seven
    // decimals to keep 0.1 us.
    std::swprintf(start, std::size(start), L"%.7f", NowSeconds());
    {
        test_support::Process process = StartMeasured([&] {
            return test_support::Process(test_support::Quoted(program) + L" " + test_support::Quoted(target) + L" " +
                                         start + L" " + test_support::Quoted(reportPath));
        });
        if (!process.WaitForExit(kProbeTimeoutMs)) {
            std::fprintf(stderr, "warning: a start-up probe did not end in time\n");
            return std::nullopt;
        }
    }
    // The file is deleted once read, because the next run uses the same path and would otherwise
    // find these figures if its probe wrote none.
    std::optional<ProbeReport> report = ProbeReport::Read(reportPath);
    ::DeleteFileW(reportPath.c_str());
    // Ready and PartsOf dereference these two marks unchecked, so a report without them must stop
    // here. The settings folder mark may be absent.
    if (!report || !report->Mark(probe_mark::kReady) || !report->Mark(probe_mark::kEntry)) {
        std::fprintf(stderr, "warning: a start-up probe did not get ready\n");
        return std::nullopt;
    }
    return report;
}

double Ready(const ProbeReport& report) { return *report.Mark(probe_mark::kReady); }

// One program measured: its probe and its runs.
struct Side {
    const char* label;
    const wchar_t* probe;
    Reports reports;
};

using LinesOf = std::function<std::vector<ReportLine>(const ProbeReport&)>;

// The parts of one start-up, in order; they add up to its time to ready.
std::vector<ReportLine> PartsOf(const ProbeReport& report) {
    const double entry = *report.Mark(probe_mark::kEntry);
    // With entry at 12 ms and the mark at 15 ms this part is 3 ms; without the mark the value
    // falls back to entry and the part is 0.
    const double settingsFolder = report.Mark(probe_mark::kSettingsFolder).value_or(entry) - entry;
    std::vector<ReportLine> parts{{kProcessStart, entry, 0}, {kSettingsFolder, settingsFolder, 0}};
    // Starts as all the time after the settings folder, and the loop takes off each work line.
    // With ready at 40 ms, entry 12, settings 3 and work of 15 and 6, 4 ms stay untimed. A new
    // part must be subtracted here too, or the sum no longer matches ready.
    double untimed = Ready(report) - entry - settingsFolder;
    for (const ReportLine& line : report.work) {
        parts.push_back(line);
        untimed -= line.seconds;
    }
    parts.push_back({kUntimed, untimed, 0});
    return parts;
}

// Each step of one start-up with the time since the step before; the marks
// are written in the order they happen.
std::vector<ReportLine> StepsOf(const ProbeReport& report) {
    std::vector<ReportLine> steps;
    // Marks at 10, 14 and 30 ms become steps of 10, 4 and 16 ms; the first step counts from zero.
    double before = 0;
    for (const ReportLine& mark : report.marks) {
        steps.push_back({mark.name, mark.seconds - before, 0});
        before = mark.seconds;
    }
    return steps;
}

// These give plain fields of a report the signature that LinesOf needs, so that Pick and NamesOf
// treat them like computed lines.
std::vector<ReportLine> WindowClassesOf(const ProbeReport& report) { return report.windows; }
std::vector<ReportLine> WindowsOf(const ProbeReport& report) { return report.byWindow; }
std::vector<ReportLine> CallsOf(const ProbeReport& report) { return report.calls; }

// How the runs of one side are summed up: each figure from its fastest run,
// where the machine's other work got least in its way, or from its median
// run, which says more where single fast runs are rare.
enum class Statistic { Fastest, Median };

// The line called `name` picked from the runs that have it; nothing when none has.
std::optional<ReportLine> Pick(const Reports& reports, const std::string& name, const LinesOf& linesOf,
                               Statistic statistic) {
    // A run without the line is left out, not counted as zero, so the statistic covers only the
    // runs that have it.
    std::vector<ReportLine> found;
    for (const ProbeReport& report : reports) {
        for (const ReportLine& line : linesOf(report))
            if (line.name == name) found.push_back(line);
    }
    if (found.empty()) return std::nullopt;
    // Whole lines are sorted, so the fastest time keeps the call count of its own run.
    std::sort(found.begin(), found.end(),
              [](const ReportLine& a, const ReportLine& b) { return a.seconds < b.seconds; });
    if (statistic == Statistic::Fastest) return found.front();
    std::vector<double> seconds;
    for (const ReportLine& line : found) seconds.push_back(line.seconds);
    // The name and count come from the line at index size / 2, the second of three or the third of
    // four; only the seconds are replaced by the median.
    ReportLine median = found[found.size() / 2];
    median.seconds = Median(seconds);
    return median;
}

// Where Pick gives nothing this gives 0, so that sums and differences can include a part that only
// some sides have.
double PickSeconds(const Reports& reports, const std::string& name, const LinesOf& linesOf, Statistic statistic) {
    const std::optional<ReportLine> line = Pick(reports, name, linesOf, statistic);
    return line ? line->seconds : 0;
}

// Every name that occurs in the lines of any side, in order of appearance.
std::vector<std::string> NamesOf(const std::vector<Side>& sides, const LinesOf& linesOf) {
    // A vector searched from the start keeps the order of first appearance, which becomes the
    // order of the rows.
    std::vector<std::string> names;
    for (const Side& side : sides) {
        for (const ProbeReport& report : side.reports) {
            for (const ReportLine& line : linesOf(report))
                if (std::find(names.begin(), names.end(), line.name) == names.end()) names.push_back(line.name);
        }
    }
    return names;
}

// The start-up with each part picked by the statistic: the parts added up.
double Total(const std::vector<Side>& sides, const Reports& reports, Statistic statistic) {
    double total = 0;
    // Each part is picked on its own, so the sum can mix runs: runs with parts of 10 and 5 ms and
    // of 8 and 9 ms have a fastest total of 8 + 5 = 13 ms, though the whole runs took 15 and 17.
    for (const std::string& name : NamesOf(sides, PartsOf)) total += PickSeconds(reports, name, PartsOf, statistic);
    return total;
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

// No line gives an empty cell, and a count of 0 leaves the brackets out; 0.0123 s with 4 calls
// reads "12.3 ms (4)".
std::string Counted(const std::optional<ReportLine>& line) {
    if (!line) return "";
    if (line->count == 0) return Ms(line->seconds);
    return Ms(line->seconds) + " (" + std::to_string(line->count) + ")";
}

// The sign is kept: with a positive whole, a part that takes longer in the baseline shows a
// negative share.
std::string Share(double part, double whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", 100 * part / whole);
    return text;
}

int TimedCalls(const ProbeReport& report) {
    int calls = 0;
    for (const ReportLine& line : report.work) calls += line.count;
    return calls;
}

void PrintHeader(const char* first, const std::vector<Side>& sides, const std::vector<const char*>& more) {
    std::printf("\n| %s |", first);
    for (const Side& side : sides) std::printf(" %s |", side.label);
    for (const char* column : more) std::printf(" %s |", column);
    std::printf("\n|---|");
    // The divider needs a cell for each column after the name, the extra ones included, or
    // Markdown does not take the lines as a table.
    for (size_t i = 0; i < sides.size() + more.size(); ++i) std::printf("---|");
    std::printf("\n");
}

void PrintRow(const std::string& name, const std::vector<std::string>& cells) {
    std::printf("| %s |", name.c_str());
    for (const std::string& cell : cells) std::printf(" %s |", cell.c_str());
    std::printf("\n");
}

// One row per name: each side's line picked by the statistic.
void PrintRows(const std::vector<Side>& sides, const LinesOf& linesOf, Statistic statistic) {
    for (const std::string& name : NamesOf(sides, linesOf)) {
        std::vector<std::string> cells;
        for (const Side& side : sides) cells.push_back(Counted(Pick(side.reports, name, linesOf, statistic)));
        PrintRow(name, cells);
    }
}

const char* Named(Statistic statistic) { return statistic == Statistic::Fastest ? "fastest" : "median"; }

// Columns: each side, then the first side less the last and its share.
void PrintPartsTable(const std::vector<Side>& sides, Statistic statistic) {
    const Reports& zolt = sides.front().reports;
    const Reports& bare = sides.back().reports;
    // The totals use the same picks as the rows below, so the row differences add up to this
    // figure and the shares to 100%, apart from rounding.
    const double difference = Total(sides, zolt, statistic) - Total(sides, bare, statistic);
    const std::string differenceColumn = std::string(sides.front().label) + " less " + sides.back().label;
    const std::string title =
        std::string("Part of the start-up, to the window ready for typing (") + Named(statistic) + " run of each)";
    PrintHeader(title.c_str(), sides, {differenceColumn.c_str(), "Share of the difference"});

    for (const std::string& name : NamesOf(sides, PartsOf)) {
        std::vector<std::string> cells;
        for (const Side& side : sides) cells.push_back(Counted(Pick(side.reports, name, PartsOf, statistic)));
        const double part = PickSeconds(zolt, name, PartsOf, statistic) - PickSeconds(bare, name, PartsOf, statistic);
        cells.push_back(Ms(part));
        cells.push_back(Share(part, difference));
        PrintRow(name, cells);
        if (name == kWindowCreation) {
            // The two cells past the sides stay empty, since these rows detail the row above and
            // are already in its difference. The vector is reused; each side's cell is overwritten
            // for every class.
            std::vector<std::string> blank(sides.size() + 2);
            for (const std::string& windowClass : NamesOf(sides, WindowClassesOf)) {
                for (size_t i = 0; i < sides.size(); ++i)
                    blank[i] = Counted(Pick(sides[i].reports, windowClass, WindowClassesOf, statistic));
                PrintRow("… of which class " + windowClass, blank);
            }
        }
    }

    std::vector<std::string> totals, wholeRuns, afterReady;
    for (const Side& side : sides) {
        totals.push_back("**" + Ms(Total(sides, side.reports, statistic)) + "**");
        std::vector<double> runs;
        for (const ProbeReport& report : side.reports) runs.push_back(Ready(report));
        // Taken from whole runs, not from parts picked one by one, so it shows how far the
        // added-up total lies from runs that took place.
        wholeRuns.push_back(
            Ms(statistic == Statistic::Fastest ? *std::min_element(runs.begin(), runs.end()) : Median(runs)));
        // StepsOf makes this the time since the mark before the paint, not since the process
        // start.
        afterReady.push_back(Counted(Pick(side.reports, probe_mark::kPainted, StepsOf, statistic)));
    }
    totals.push_back("**" + Ms(difference) + "**");
    totals.push_back("100%");
    PrintRow("**CreateProcess to ready: the parts above added up**", totals);
    // The bare program with ZOLT's DLLs splits the difference in two.
    for (size_t i = 1; i < sides.size(); ++i) {
        std::vector<std::string> cells(sides.size());
        // Neighbours are subtracted, so the rows add up to the whole difference: totals of 60, 45
        // and 20 ms give 15 and 25, together 40.
        const double part = Total(sides, sides[i - 1].reports, statistic) - Total(sides, sides[i].reports, statistic);
        cells.push_back(Ms(part));
        cells.push_back(Share(part, difference));
        PrintRow(std::string("Of the difference: ") + sides[i - 1].label + " less " + sides[i].label, cells);
    }
    // Fills the two difference columns with empty cells, so that the row is as wide as the header.
    wholeRuns.resize(sides.size() + 2);
    PrintRow(std::string("For comparison: the ") + Named(statistic) + " whole run", wholeRuns);
    afterReady.resize(sides.size() + 2);
    PrintRow("After ready: until every window has had its first paint (not in the figure)", afterReady);
}

}  // namespace

void PrintStartupBreakdown(int runs) {
    // Held until the function returns, so it covers the unmeasured first starts as well as every
    // round.
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const test_support::ScratchFolder folder;
    const std::wstring bin = test_support::BinDir();
    const std::wstring reportPath = folder.Path() + L"\\probe.txt";
    std::vector<Side> sides{{"ZOLT", L"StartupProbe.exe", {}},
                            {"Bare with ZOLT's DLLs", L"StartupProbeBareImports.exe", {}},
                            {"Bare", L"StartupProbeBare.exe", {}}};
    // The runs follow one another, so all can share one report path; running them side by side
    // would mix their reports.
    const auto run = [&](const Side& side) { return RunProbe(bin + L"\\" + side.probe, folder.Path(), reportPath); };
    // One start of each first: the first start of a program reads its file cold.
    for (const Side& side : sides) run(side);
    // Each round begins with another side, so that drift of the machine hits all alike.
    for (int i = 0; i < runs; ++i) {
        for (size_t j = 0; j < sides.size(); ++j) {
            // With three sides, round 0 runs them as 0, 1, 2, round 1 as 1, 2, 0 and round 2 as 2,
            // 0, 1.
            Side& side = sides[(static_cast<size_t>(i) + j) % sides.size()];
            // A failed run is dropped, not repeated, so a side can end with fewer reports than
            // rounds.
            if (std::optional<ProbeReport> report = run(side)) side.reports.push_back(std::move(*report));
        }
    }
    // The code below takes front() of the first side's reports and the smallest of each side's
    // runs, which needs at least one report per side; otherwise no table is printed.
    if (std::any_of(sides.begin(), sides.end(), [](const Side& side) { return side.reports.empty(); })) return;

    std::printf(
        "\nStart-up breakdown: the start-up probes, %d runs each. Each figure is taken from its fastest run, "
        "where the machine's other work got least in its way, and again from its median run.\n",
        runs);
    for (const Statistic statistic : {Statistic::Fastest, Statistic::Median}) {
        PrintPartsTable(sides, statistic);
        // The cost of timing is estimated from this one report: at 0.5 us a call, 2000 calls make
        // 1.0 ms. It is told once, after the first table, and not subtracted from any figure.
        const ProbeReport& first = sides.front().reports.front();
        if (statistic == Statistic::Fastest)
            std::printf("\nTiming a call adds about %.1f us to it: %s in all to %s's %d timed calls.\n",
                        first.timedCallSeconds * 1e6, Ms(first.timedCallSeconds * TimedCalls(first)).c_str(),
                        sides.front().label, TimedCalls(first));
    }
    for (const Statistic statistic : {Statistic::Fastest, Statistic::Median}) {
        const std::string windows =
            std::string("Window: own time of the timed calls on it, to ready (calls; ") + Named(statistic) + " run)";
        PrintHeader(windows.c_str(), sides, {});
        PrintRows(sides, WindowsOf, statistic);
        const std::string steps =
            std::string("Step of the start-up: time since the step before (") + Named(statistic) + " run)";
        PrintHeader(steps.c_str(), sides, {});
        PrintRows(sides, StepsOf, statistic);
        // Every timed call, for finding the calls behind a part.
        if (std::getenv("ZOLT_BENCH_RAW")) {
            const std::string calls = std::string("Call, to ready: own time (calls; ") + Named(statistic) + " run)";
            PrintHeader(calls.c_str(), sides, {});
            PrintRows(sides, CallsOf, statistic);
        }
    }
    // Stdout to a file or pipe is usually buffered; this hands the tables on before the caller
    // continues.
    std::fflush(stdout);
}

}  // namespace bench

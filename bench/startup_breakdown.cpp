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
#include "bench/startup_probe/probe_report.h"
#include "bench/timing.h"
#include "tests/support/process.h"
#include "tests/support/scratch_folder.h"

namespace bench {

namespace {

constexpr DWORD kProbeTimeoutMs = 20000;

constexpr char kProcessStart[] = "Process start to entry point (the program and its DLLs loaded)";
constexpr char kSettingsFolder[] = "Settings folder (InitAppDataFolder)";
constexpr char kWindowCreation[] = "Window creation (CreateWindowExW, own time)";
constexpr char kUntimed[] = "Own code and calls not timed";

using Reports = std::vector<ProbeReport>;

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::optional<ProbeReport> RunProbe(const std::wstring& program, const std::wstring& target,
                                    const std::wstring& reportPath) {
    wchar_t start[32];
    std::swprintf(start, std::size(start), L"%.7f", NowSeconds());
    {
        test_support::Process process(Quoted(program) + L" " + Quoted(target) + L" " + start + L" " +
                                      Quoted(reportPath));
        if (!process.WaitForExit(kProbeTimeoutMs)) {
            std::fprintf(stderr, "warning: a start-up probe did not end in time\n");
            return std::nullopt;
        }
    }
    std::optional<ProbeReport> report = ProbeReport::Read(reportPath);
    ::DeleteFileW(reportPath.c_str());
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
    const double settingsFolder = report.Mark(probe_mark::kSettingsFolder).value_or(entry) - entry;
    std::vector<ReportLine> parts{{kProcessStart, entry, 0}, {kSettingsFolder, settingsFolder, 0}};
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
    double before = 0;
    for (const ReportLine& mark : report.marks) {
        steps.push_back({mark.name, mark.seconds - before, 0});
        before = mark.seconds;
    }
    return steps;
}

std::vector<ReportLine> WindowClassesOf(const ProbeReport& report) { return report.windows; }
std::vector<ReportLine> WindowsOf(const ProbeReport& report) { return report.byWindow; }
std::vector<ReportLine> CallsOf(const ProbeReport& report) { return report.calls; }

// The line called `name` in its fastest run, where the machine's other work
// got least in its way; nothing when no run has it.
std::optional<ReportLine> Fastest(const Reports& reports, const std::string& name, const LinesOf& linesOf) {
    std::optional<ReportLine> fastest;
    for (const ProbeReport& report : reports) {
        for (const ReportLine& line : linesOf(report))
            if (line.name == name && (!fastest || line.seconds < fastest->seconds)) fastest = line;
    }
    return fastest;
}

double FastestSeconds(const Reports& reports, const std::string& name, const LinesOf& linesOf) {
    const std::optional<ReportLine> line = Fastest(reports, name, linesOf);
    return line ? line->seconds : 0;
}

// Every name that occurs in the lines of any side, in order of appearance.
std::vector<std::string> NamesOf(const std::vector<Side>& sides, const LinesOf& linesOf) {
    std::vector<std::string> names;
    for (const Side& side : sides) {
        for (const ProbeReport& report : side.reports) {
            for (const ReportLine& line : linesOf(report))
                if (std::find(names.begin(), names.end(), line.name) == names.end()) names.push_back(line.name);
        }
    }
    return names;
}

// The start-up with each part at its fastest: the sum of the fastest parts.
double FastestTotal(const std::vector<Side>& sides, const Reports& reports) {
    double total = 0;
    for (const std::string& name : NamesOf(sides, PartsOf)) total += FastestSeconds(reports, name, PartsOf);
    return total;
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

std::string Counted(const std::optional<ReportLine>& line) {
    if (!line) return "";
    if (line->count == 0) return Ms(line->seconds);
    return Ms(line->seconds) + " (" + std::to_string(line->count) + ")";
}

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
    for (size_t i = 0; i < sides.size() + more.size(); ++i) std::printf("---|");
    std::printf("\n");
}

void PrintRow(const std::string& name, const std::vector<std::string>& cells) {
    std::printf("| %s |", name.c_str());
    for (const std::string& cell : cells) std::printf(" %s |", cell.c_str());
    std::printf("\n");
}

// One row per name: each side's fastest.
void PrintFastestRows(const std::vector<Side>& sides, const LinesOf& linesOf, const std::string& prefix) {
    for (const std::string& name : NamesOf(sides, linesOf)) {
        std::vector<std::string> cells;
        for (const Side& side : sides) cells.push_back(Counted(Fastest(side.reports, name, linesOf)));
        PrintRow(prefix + name, cells);
    }
}

// Columns: each side, then the first side less the last and its share.
void PrintPartsTable(const std::vector<Side>& sides) {
    const Reports& zolt = sides.front().reports;
    const Reports& bare = sides.back().reports;
    const double difference = FastestTotal(sides, zolt) - FastestTotal(sides, bare);
    const std::string differenceColumn = std::string(sides.front().label) + " less " + sides.back().label;
    PrintHeader("Part of the start-up, to the window ready for typing", sides,
                {differenceColumn.c_str(), "Share of the difference"});

    for (const std::string& name : NamesOf(sides, PartsOf)) {
        std::vector<std::string> cells;
        for (const Side& side : sides) cells.push_back(Counted(Fastest(side.reports, name, PartsOf)));
        const double part = FastestSeconds(zolt, name, PartsOf) - FastestSeconds(bare, name, PartsOf);
        cells.push_back(Ms(part));
        cells.push_back(Share(part, difference));
        PrintRow(name, cells);
        if (name == kWindowCreation) {
            std::vector<std::string> blank(sides.size() + 2);
            for (const std::string& windowClass : NamesOf(sides, WindowClassesOf)) {
                for (size_t i = 0; i < sides.size(); ++i)
                    blank[i] = Counted(Fastest(sides[i].reports, windowClass, WindowClassesOf));
                PrintRow("… of which class " + windowClass, blank);
            }
        }
    }

    std::vector<std::string> totals, fastestRuns, medianRuns, afterReady;
    for (const Side& side : sides) {
        totals.push_back("**" + Ms(FastestTotal(sides, side.reports)) + "**");
        std::vector<double> runs;
        for (const ProbeReport& report : side.reports) runs.push_back(Ready(report));
        fastestRuns.push_back(Ms(*std::min_element(runs.begin(), runs.end())));
        medianRuns.push_back(Ms(Median(runs)));
        afterReady.push_back(Counted(Fastest(side.reports, probe_mark::kPainted, StepsOf)));
    }
    totals.push_back("**" + Ms(difference) + "**");
    totals.push_back("100%");
    PrintRow("**CreateProcess to ready: the parts above added up**", totals);
    // The bare program with ZOLT's DLLs splits the difference in two.
    for (size_t i = 1; i < sides.size(); ++i) {
        std::vector<std::string> cells(sides.size());
        const double part = FastestTotal(sides, sides[i - 1].reports) - FastestTotal(sides, sides[i].reports);
        cells.push_back(Ms(part));
        cells.push_back(Share(part, difference));
        PrintRow(std::string("Of the difference: ") + sides[i - 1].label + " less " + sides[i].label, cells);
    }
    fastestRuns.resize(sides.size() + 2);
    PrintRow("For comparison: the fastest whole run", fastestRuns);
    // Where single fast runs are rare, the middle run says more than the fastest.
    medianRuns.resize(sides.size() + 2);
    PrintRow("For comparison: the median whole run", medianRuns);
    afterReady.resize(sides.size() + 2);
    PrintRow("After ready: until every window has had its first paint (not in the figure)", afterReady);

    const ProbeReport& run = zolt.front();
    std::printf("\nTiming a call adds about %.1f us to it: %s in all to %s's %d timed calls.\n",
                run.timedCallSeconds * 1e6, Ms(run.timedCallSeconds * TimedCalls(run)).c_str(), sides.front().label,
                TimedCalls(run));
}

// Every timed call, for finding the calls behind a part.
void PrintCallsTable(const std::vector<Side>& sides) {
    PrintHeader("Call, to ready: own time (calls)", sides, {});
    PrintFastestRows(sides, CallsOf, "");
}

}  // namespace

void PrintStartupBreakdown(int runs) {
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const test_support::ScratchFolder folder;
    const std::wstring bin = test_support::BinDir();
    const std::wstring reportPath = folder.Path() + L"\\probe.txt";
    std::vector<Side> sides{{"ZOLT", L"StartupProbe.exe", {}},
                            {"Bare with ZOLT's DLLs", L"StartupProbeBareImports.exe", {}},
                            {"Bare", L"StartupProbeBare.exe", {}}};
    const auto run = [&](const Side& side) { return RunProbe(bin + L"\\" + side.probe, folder.Path(), reportPath); };
    // One start of each first: the first start of a program reads its file cold.
    for (const Side& side : sides) run(side);
    // Each round begins with another side, so that drift of the machine hits all alike.
    for (int i = 0; i < runs; ++i) {
        for (size_t j = 0; j < sides.size(); ++j) {
            Side& side = sides[(static_cast<size_t>(i) + j) % sides.size()];
            if (std::optional<ProbeReport> report = run(side)) side.reports.push_back(std::move(*report));
        }
    }
    if (std::any_of(sides.begin(), sides.end(), [](const Side& side) { return side.reports.empty(); })) return;

    std::printf(
        "\nStart-up breakdown: the start-up probes, %d runs each; every figure is its fastest run, where the "
        "machine's other work got least in its way.\n",
        runs);
    PrintPartsTable(sides);
    PrintHeader("Window: own time of the timed calls on it, to ready (calls)", sides, {});
    PrintFastestRows(sides, WindowsOf, "");
    PrintHeader("Step of the start-up: time since the step before", sides, {});
    PrintFastestRows(sides, StepsOf, "");
    if (std::getenv("ZOLT_BENCH_RAW")) PrintCallsTable(sides);
    std::fflush(stdout);
}

}  // namespace bench

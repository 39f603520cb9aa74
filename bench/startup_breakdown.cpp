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

// One program measured: its probe and the runs kept.
struct Side {
    const char* label;
    const wchar_t* probe;
    Reports reports;
};

// The fastest third of the runs: what the program costs when the machine's
// other work leaves it alone, as the fastest of several starts does.
void KeepFastestThird(Reports& reports) {
    std::sort(reports.begin(), reports.end(),
              [](const ProbeReport& a, const ProbeReport& b) { return Ready(a) < Ready(b); });
    reports.resize(std::max<size_t>(1, (reports.size() + 2) / 3));
}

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

using LinesOf = std::function<std::vector<ReportLine>(const ProbeReport&)>;

// The mean over the runs of the line called `name` (zero where a run has none).
ReportLine Mean(const Reports& reports, const std::string& name, const LinesOf& linesOf) {
    ReportLine mean{name, 0, 0};
    double count = 0;
    for (const ProbeReport& report : reports) {
        for (const ReportLine& line : linesOf(report)) {
            if (line.name != name) continue;
            mean.seconds += line.seconds;
            count += line.count;
        }
    }
    if (!reports.empty()) {
        mean.seconds /= static_cast<double>(reports.size());
        mean.count = static_cast<int>(count / static_cast<double>(reports.size()) + 0.5);
    }
    return mean;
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

double MeanOf(const Reports& reports, const std::function<double(const ProbeReport&)>& value) {
    double sum = 0;
    for (const ProbeReport& report : reports) sum += value(report);
    return reports.empty() ? 0 : sum / static_cast<double>(reports.size());
}

double MeanMark(const Reports& reports, const char* mark) {
    return MeanOf(reports, [mark](const ProbeReport& report) { return report.Mark(mark).value_or(0); });
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

std::string Counted(const ReportLine& line) {
    if (line.count == 0) return Ms(line.seconds);
    return Ms(line.seconds) + " (" + std::to_string(line.count) + ")";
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

// What timing the calls added to the time to ready.
double TimingCost(const ProbeReport& report) { return TimedCalls(report) * report.timedCallSeconds; }

// Columns: each side, then the first side less the last and its share.
void PrintPartsTable(const std::vector<Side>& sides) {
    const Reports& zolt = sides.front().reports;
    const Reports& bare = sides.back().reports;
    const auto windows = [](const ProbeReport& report) { return report.windows; };
    const auto row = [&](const std::string& name, const std::vector<std::string>& cells, const std::string& difference,
                         const std::string& share) {
        std::printf("| %s |", name.c_str());
        for (const std::string& cell : cells) std::printf(" %s |", cell.c_str());
        std::printf(" %s | %s |\n", difference.c_str(), share.c_str());
    };

    const double difference = MeanMark(zolt, probe_mark::kReady) - MeanMark(bare, probe_mark::kReady);
    std::printf("\n| Part of the start-up, to the window ready for typing |");
    for (const Side& side : sides) std::printf(" %s |", side.label);
    std::printf(" %s less %s | Share of the difference |\n|---|", sides.front().label, sides.back().label);
    for (size_t i = 0; i < sides.size(); ++i) std::printf("---|");
    std::printf("---|---|\n");

    for (const std::string& name : NamesOf(sides, PartsOf)) {
        std::vector<std::string> cells;
        for (const Side& side : sides) cells.push_back(Counted(Mean(side.reports, name, PartsOf)));
        const double part = Mean(zolt, name, PartsOf).seconds - Mean(bare, name, PartsOf).seconds;
        row(name, cells, Ms(part), Share(part, difference));
        if (name != kWindowCreation) continue;
        for (const std::string& windowClass : NamesOf(sides, windows)) {
            std::vector<std::string> classCells;
            for (const Side& side : sides) {
                const ReportLine mean = Mean(side.reports, windowClass, windows);
                classCells.push_back(mean.count ? Counted(mean) : "");
            }
            row("… of which class " + windowClass, classCells, "", "");
        }
    }

    std::vector<std::string> totals;
    for (const Side& side : sides) totals.push_back("**" + Ms(MeanMark(side.reports, probe_mark::kReady)) + "**");
    row("**CreateProcess to ready**", totals, "**" + Ms(difference) + "**", "100%");
    // The bare program with ZOLT's DLLs splits the difference in two.
    for (size_t i = 1; i < sides.size(); ++i) {
        const double part =
            MeanMark(sides[i - 1].reports, probe_mark::kReady) - MeanMark(sides[i].reports, probe_mark::kReady);
        row(std::string("Of the difference: ") + sides[i - 1].label + " less " + sides[i].label,
            std::vector<std::string>(sides.size()), Ms(part), Share(part, difference));
    }
    std::vector<std::string> afterReady;
    for (const Side& side : sides)
        afterReady.push_back(
            Ms(MeanMark(side.reports, probe_mark::kPainted) - MeanMark(side.reports, probe_mark::kReady)));
    row("After ready: until every window has had its first paint (not in the figure)", afterReady, "", "");

    std::printf("\nTiming a call adds about %.1f us to it: %s of %s's time to ready (%d calls), %s of %s's.\n",
                MeanOf(zolt, [](const ProbeReport& report) { return report.timedCallSeconds; }) * 1e6,
                Ms(MeanOf(zolt, TimingCost)).c_str(), sides.front().label, TimedCalls(zolt.front()),
                Ms(MeanOf(bare, TimingCost)).c_str(), sides.back().label);
}

// ZOLT's steps in the order they happened, each with the time since the step before.
void PrintStepsTable(const Reports& zolt) {
    const char* const steps[] = {probe_mark::kEntry,       probe_mark::kSettingsFolder, probe_mark::kApplication,
                                 probe_mark::kDescription, probe_mark::kLoaded,         probe_mark::kCreationHandler,
                                 probe_mark::kReady,       probe_mark::kPainted};
    std::vector<std::pair<double, const char*>> times;
    for (const char* step : steps) times.push_back({MeanMark(zolt, step), step});
    std::sort(times.begin(), times.end());
    std::printf(
        "\n| ZOLT's start-up, step by step: the step ends at | Time since the step before | Since "
        "CreateProcess |\n|---|---|---|\n");
    double before = 0;
    for (const auto& [time, step] : times) {
        std::printf("| %s | %s | %s |\n", step, Ms(time - before).c_str(), Ms(time).c_str());
        before = time;
    }
}

// Every timed call, for finding the calls behind a part.
void PrintCallsTable(const std::vector<Side>& sides) {
    const auto calls = [](const ProbeReport& report) { return report.calls; };
    std::fprintf(stderr, "\n| Call, to ready: own time (calls) |");
    for (const Side& side : sides) std::fprintf(stderr, " %s |", side.label);
    std::fprintf(stderr, "\n|---|");
    for (size_t i = 0; i < sides.size(); ++i) std::fprintf(stderr, "---|");
    std::fprintf(stderr, "\n");
    for (const std::string& name : NamesOf(sides, calls)) {
        std::fprintf(stderr, "| %s |", name.c_str());
        for (const Side& side : sides) std::fprintf(stderr, " %s |", Counted(Mean(side.reports, name, calls)).c_str());
        std::fprintf(stderr, "\n");
    }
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
    const auto run = [&](const Side& side, Reports& reports) {
        if (std::optional<ProbeReport> report = RunProbe(bin + L"\\" + side.probe, folder.Path(), reportPath))
            reports.push_back(std::move(*report));
    };
    // One start of each first: the first start of a program reads its file cold.
    Reports unused;
    for (const Side& side : sides) run(side, unused);
    // Each run starts with another side, so that drift of the machine hits all alike.
    for (int i = 0; i < runs; ++i) {
        for (size_t j = 0; j < sides.size(); ++j) {
            Side& side = sides[(static_cast<size_t>(i) + j) % sides.size()];
            run(side, side.reports);
        }
    }
    for (Side& side : sides) {
        if (side.reports.empty()) return;
        KeepFastestThird(side.reports);
    }
    std::printf(
        "\nStart-up breakdown: the start-up probes, means of the fastest %zu of %d runs each; the bare "
        "program once more with ZOLT's DLLs imported.\n",
        sides.front().reports.size(), runs);
    PrintPartsTable(sides);
    PrintStepsTable(sides.front().reports);
    if (std::getenv("ZOLT_BENCH_RAW")) PrintCallsTable(sides);
    std::fflush(stdout);
}

}  // namespace bench

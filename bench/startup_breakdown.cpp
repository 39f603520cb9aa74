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

// The runs whose time to ready is at most the median: what the program costs
// when the machine's other work leaves it alone.
Reports FasterHalf(Reports reports) {
    std::sort(reports.begin(), reports.end(),
              [](const ProbeReport& a, const ProbeReport& b) { return Ready(a) < Ready(b); });
    reports.resize((reports.size() + 1) / 2);
    return reports;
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

// The mean over the runs of the line called `name` (zero where a run has none).
ReportLine Mean(const Reports& reports, const std::string& name,
                const std::function<std::vector<ReportLine>(const ProbeReport&)>& linesOf) {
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

// Every name that occurs in the lines of either side, in order of appearance.
std::vector<std::string> NamesOf(const Reports& zolt, const Reports& bare,
                                 const std::function<std::vector<ReportLine>(const ProbeReport&)>& linesOf) {
    std::vector<std::string> names;
    for (const Reports* reports : {&zolt, &bare}) {
        for (const ProbeReport& report : *reports) {
            for (const ReportLine& line : linesOf(report))
                if (std::find(names.begin(), names.end(), line.name) == names.end()) names.push_back(line.name);
        }
    }
    return names;
}

double MeanMark(const Reports& reports, const char* mark) {
    double sum = 0;
    for (const ProbeReport& report : reports) sum += report.Mark(mark).value_or(0);
    return reports.empty() ? 0 : sum / static_cast<double>(reports.size());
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

void PrintPartsTable(const Reports& zolt, const Reports& bare) {
    const auto windows = [](const ProbeReport& report) { return report.windows; };
    const double difference = MeanMark(zolt, probe_mark::kReady) - MeanMark(bare, probe_mark::kReady);
    std::printf(
        "\n| Part of the start-up, to the window ready for typing | ZOLT | Bare | Difference | Share of the "
        "difference |\n|---|---|---|---|---|\n");
    for (const std::string& name : NamesOf(zolt, bare, PartsOf)) {
        const ReportLine z = Mean(zolt, name, PartsOf);
        const ReportLine b = Mean(bare, name, PartsOf);
        std::printf("| %s | %s | %s | %s | %.0f%% |\n", name.c_str(), Counted(z).c_str(), Counted(b).c_str(),
                    Ms(z.seconds - b.seconds).c_str(), 100 * (z.seconds - b.seconds) / difference);
        if (name != kWindowCreation) continue;
        for (const std::string& windowClass : NamesOf(zolt, bare, windows)) {
            const ReportLine zw = Mean(zolt, windowClass, windows);
            const ReportLine bw = Mean(bare, windowClass, windows);
            std::printf("| … of which class %s | %s | %s | | |\n", windowClass.c_str(),
                        zw.count ? Counted(zw).c_str() : "", bw.count ? Counted(bw).c_str() : "");
        }
    }
    std::printf("| **CreateProcess to ready** | **%s** | **%s** | **%s** | 100%% |\n",
                Ms(MeanMark(zolt, probe_mark::kReady)).c_str(), Ms(MeanMark(bare, probe_mark::kReady)).c_str(),
                Ms(difference).c_str());
    const auto afterReady = [](const Reports& reports) {
        return MeanMark(reports, probe_mark::kPainted) - MeanMark(reports, probe_mark::kReady);
    };
    std::printf("| After ready: until every window has had its first paint (not in the figure) | %s | %s | %s | |\n",
                Ms(afterReady(zolt)).c_str(), Ms(afterReady(bare)).c_str(),
                Ms(afterReady(zolt) - afterReady(bare)).c_str());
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
void PrintCallsTable(const Reports& zolt, const Reports& bare) {
    const auto calls = [](const ProbeReport& report) { return report.calls; };
    std::fprintf(stderr, "\n| Call, to ready | ZOLT: own time (calls) | Bare: own time (calls) |\n|---|---|---|\n");
    for (const std::string& name : NamesOf(zolt, bare, calls)) {
        std::fprintf(stderr, "| %s | %s | %s |\n", name.c_str(), Counted(Mean(zolt, name, calls)).c_str(),
                     Counted(Mean(bare, name, calls)).c_str());
    }
}

}  // namespace

void PrintStartupBreakdown(int runs) {
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const test_support::ScratchFolder folder;
    const std::wstring bin = test_support::BinDir();
    const std::wstring zoltProbe = bin + L"\\StartupProbe.exe";
    const std::wstring bareProbe = bin + L"\\StartupProbeBare.exe";
    const std::wstring reportPath = folder.Path() + L"\\probe.txt";

    Reports zolt, bare;
    const auto run = [&](const std::wstring& program, Reports& reports) {
        if (std::optional<ProbeReport> report = RunProbe(program, folder.Path(), reportPath))
            reports.push_back(std::move(*report));
    };
    // One start of each first: the first start of a program reads its file cold.
    Reports unused;
    run(zoltProbe, unused);
    run(bareProbe, unused);
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            run(zoltProbe, zolt);
            run(bareProbe, bare);
        } else {
            run(bareProbe, bare);
            run(zoltProbe, zolt);
        }
    }
    if (zolt.empty() || bare.empty()) return;
    const Reports zoltKept = FasterHalf(std::move(zolt));
    const Reports bareKept = FasterHalf(std::move(bare));
    std::printf(
        "\nStart-up breakdown: StartupProbe.exe (ZOLT) against StartupProbeBare.exe (BareWindow), "
        "means of the faster %zu of %d runs each.\n",
        zoltKept.size(), runs);
    PrintPartsTable(zoltKept, bareKept);
    PrintStepsTable(zoltKept);
    if (std::getenv("ZOLT_BENCH_RAW")) PrintCallsTable(zoltKept, bareKept);
    std::fflush(stdout);
}

}  // namespace bench

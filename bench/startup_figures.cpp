#include "bench/startup_figures.h"

#include <windows.h>
// after windows.h, which it needs
#include <psapi.h>

#include <cstdio>
#include <string>

#include "bench/desktop_keeper.h"
#include "bench/program_start.h"
#include "bench/timing.h"
#include "classlib/system/unique_handle.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/scratch_folder.h"

namespace bench {

namespace {

constexpr double kReadyTimeoutSeconds = 20;
// A start takes a fraction of a second, and single starts vary by half on a
// virtual machine: the start-up figures take fifteen times the pairs. With
// five times (35 pairs) their ratio moved by a tenth between runs of one build.
constexpr int kStartPairsPerPair = 15;
constexpr DWORD kExitTimeoutMs = 10000;

// A program and how to tell that its window is ready for typing.
struct Program {
    const wchar_t* exeName;
    std::wstring arguments;
    const wchar_t* windowClass;  // its visible top-level window
    const wchar_t* editClass;    // the field that must hold the focus
};

struct Run {
    double seconds = 0;
    double privateBytes = 0;
    double workingSetBytes = 0;
};

// Starts the program, times it to ready, reads its memory, closes it.
Run StartOnce(const Program& program) {
    Run run;
    const double start = NowSeconds();
    test_support::Process process =
        StartMeasured([&] { return test_support::StartProgram(program.exeName, program.arguments); });
    HWND window = nullptr;
    // A short sleep between looks leaves the CPU to the program being timed,
    // and times the start more finely than a wait that pumps messages.
    while ((window = test_support::ReadyWindow(process.Id(), program.windowClass, program.editClass)) == nullptr) {
        if (NowSeconds() - start > kReadyTimeoutSeconds) {
            std::fprintf(stderr, "warning: a program did not get ready in time\n");
            return run;
        }
        ::Sleep(1);
    }
    run.seconds = NowSeconds() - start;

    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    if (::GetProcessMemoryInfo(process.Handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory))) {
        run.privateBytes = static_cast<double>(memory.PrivateUsage);
        run.workingSetBytes = static_cast<double>(memory.WorkingSetSize);
    }

    ::PostMessageW(window, WM_CLOSE, 0, 0);
    if (!process.WaitForExit(kExitTimeoutMs)) std::fprintf(stderr, "warning: a program did not close\n");
    return run;
}

// "private / working set" as medians over the runs.
std::string MemoryText(const std::vector<Run>& runs) {
    std::vector<double> privateBytes, workingSet;
    for (const Run& run : runs) {
        privateBytes.push_back(run.privateBytes);
        workingSet.push_back(run.workingSetBytes);
    }
    return Megabytes(Median(privateBytes)) + " / " + Megabytes(Median(workingSet));
}

}  // namespace

std::vector<Row> StartupFigures(int pairs) {
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const test_support::ScratchFolder target;
    const Program zolt{test_support::kZoltExe, test_support::Quoted(target.Path()), test_support::kFormClass,
                       L"ClasslibEdit"};
    const Program bare{L"BareWindow.exe", L"", L"BareWindow", L"Edit"};
    const Program bareWithShell{L"BareWindowAppData.exe", L"", L"BareWindow", L"Edit"};

    std::vector<Run> zoltRuns, bareRuns, unused;
    const auto timed = [](const Program& program, std::vector<Run>& runs) {
        runs.push_back(StartOnce(program));
        return runs.back().seconds;
    };
    // One start of each first: the first start of a program reads its file cold.
    for (const Program* program : {&zolt, &bare, &bareWithShell}) StartOnce(*program);
    const int starts = kStartPairsPerPair * pairs;
    const PairedTimes times = RunAlternating(
        starts, [&] { return timed(zolt, zoltRuns); }, [&] { return timed(bare, bareRuns); });
    const PairedTimes withShell = RunAlternating(
        starts, [&] { return timed(zolt, unused); }, [&] { return timed(bareWithShell, unused); });

    return {RatioRow("Start-up to the window ready for typing vs a bare one-window program",
                     Milliseconds(times.MedianTool()), Milliseconds(times.MedianLimit()), times.MedianRatio(), 1.15),
            Row{"(breakdown) Start-up vs the bare program that also asks the shell for the "
                "settings folder first",
                Milliseconds(withShell.MedianTool()), Milliseconds(withShell.MedianLimit()),
                Ratio(withShell.MedianRatio()), "", ""},
            Row{"Memory with the window open: private bytes / working set (bare program for "
                "reference)",
                MemoryText(zoltRuns), MemoryText(bareRuns), "", "report it", ""}};
}

}  // namespace bench

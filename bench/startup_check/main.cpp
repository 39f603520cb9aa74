// startup_check: a second measurement of ZOLT's start-up, independent of the
// benchmark's method. Each side is started `runs` times in turns with the
// desktop kept up; a start counts from just before CreateProcessW until the
// system reports (through WinEvents, not by polling) that the focus is in the
// edit field of a visible window. The figure is the fastest run of each side.
// Usage: startup_check [runs [rounds]] (15 runs, 3 rounds by default).
#include <windows.h>
// after windows.h, which it needs
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/desktop_keeper.h"
#include "bench/timing.h"
#include "classlib/system/module_path.h"
#include "classlib/system/unique_handle.h"

namespace {

constexpr DWORD kReadyTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 10000;
// Wine now and then fails to start a program at all; such a start is retried.
constexpr int kAttempts = 3;

struct Program {
    const wchar_t* label;
    std::wstring commandLine;
    const wchar_t* editClass;  // the class of the field that must hold the focus
};

struct Start {
    double seconds = 0;
    double workingSetBytes = 0;
};

// What the WinEvent callback looks for; one start at a time.
struct Watch {
    DWORD processId = 0;
    const wchar_t* editClass = nullptr;
    HWND readyWindow = nullptr;
    double readyAt = 0;
};
Watch watch;

bool IsReady(HWND focus) {
    if (focus == nullptr) return false;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(focus, &processId);
    if (processId != watch.processId) return false;
    wchar_t className[64] = L"";
    ::GetClassNameW(focus, className, static_cast<int>(std::size(className)));
    return ::lstrcmpiW(className, watch.editClass) == 0 && ::IsWindowVisible(::GetAncestor(focus, GA_ROOT));
}

// Focus and show events: ready is the first moment that both hold.
void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD thread, DWORD) {
    if (watch.readyWindow != nullptr) return;
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const HWND focus = ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : window;
    if (!IsReady(focus)) return;
    watch.readyAt = bench::NowSeconds();
    watch.readyWindow = ::GetAncestor(focus, GA_ROOT);
}

// One start, or nothing when the program did not get ready.
std::optional<Start> TryStart(const Program& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    std::wstring commandLine = program.commandLine;
    watch = Watch{0, program.editClass, nullptr, 0};
    const double start = bench::NowSeconds();
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        std::fprintf(stderr, "warning: cannot start %ls (error %lu)\n", program.label, ::GetLastError());
        return std::nullopt;
    }
    const classlib::UniqueKernelHandle process(info.hProcess), thread(info.hThread);
    watch.processId = info.dwProcessId;
    Start result;
    while (watch.readyWindow == nullptr) {
        const DWORD waited = ::MsgWaitForMultipleObjects(1, &info.hProcess, FALSE, kReadyTimeoutMs, QS_ALLINPUT);
        if (waited != WAIT_OBJECT_0 + 1) {
            std::fprintf(stderr, "warning: %ls did not get ready\n", program.label);
            ::TerminateProcess(info.hProcess, 1);
            return std::nullopt;
        }
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
    result.seconds = watch.readyAt - start;
    PROCESS_MEMORY_COUNTERS memory{};
    if (::GetProcessMemoryInfo(info.hProcess, &memory, sizeof(memory)))
        result.workingSetBytes = static_cast<double>(memory.WorkingSetSize);
    ::PostMessageW(watch.readyWindow, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(info.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "warning: %ls did not close\n", program.label);
        ::TerminateProcess(info.hProcess, 1);
    }
    return result;
}

void StartOnce(const Program& program, std::vector<Start>& starts) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const std::optional<Start> start = TryStart(program)) {
            starts.push_back(*start);
            return;
        }
    }
    std::fprintf(stderr, "error: %ls failed %d times in a row\n", program.label, kAttempts);
    std::exit(1);
}

double Fastest(const std::vector<Start>& starts) {
    double fastest = starts.front().seconds;
    for (const Start& start : starts) fastest = std::min(fastest, start.seconds);
    return fastest;
}

double MedianSeconds(const std::vector<Start>& starts) {
    std::vector<double> values;
    for (const Start& start : starts) values.push_back(start.seconds);
    return bench::Median(std::move(values));
}

double MedianWorkingSet(const std::vector<Start>& starts) {
    std::vector<double> values;
    for (const Start& start : starts) values.push_back(start.workingSetBytes);
    return bench::Median(std::move(values));
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (runs < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: startup_check [runs [rounds]]\n");
        return 2;
    }
    const std::wstring self = classlib::OwnModulePath();
    const std::wstring bin = self.substr(0, self.find_last_of(L'\\'));
    wchar_t temp[MAX_PATH + 1] = L"";
    ::GetTempPathW(MAX_PATH + 1, temp);
    const Program zolt{L"ZOLT.exe", L"\"" + bin + L"\\ZOLT.exe\" \"" + temp + L"\"", L"ClasslibEdit"};
    const Program bare{L"BareWindow.exe", L"\"" + bin + L"\\BareWindow.exe\"", L"Edit"};

    const classlib::UniqueHwnd desktopKeeper = bench::KeepDesktopUp();
    const HWINEVENTHOOK focusHook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnWinEvent, 0, 0,
                                                      WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    const HWINEVENTHOOK showHook = ::SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, OnWinEvent, 0, 0,
                                                     WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (focusHook == nullptr || showHook == nullptr) {
        std::fprintf(stderr, "error: no WinEvent hook (error %lu)\n", ::GetLastError());
        return 1;
    }
    // One start of each first: the first start of a program reads its file cold.
    std::vector<Start> unused;
    StartOnce(zolt, unused);
    StartOnce(bare, unused);

    std::printf(
        "| Round | ZOLT fastest | Bare fastest | Ratio | ZOLT median | Bare median | Working set ZOLT / bare "
        "(median) | Ratio |\n|---|---|---|---|---|---|---|---|\n");
    for (int round = 1; round <= rounds; ++round) {
        std::vector<Start> zoltStarts, bareStarts;
        for (int i = 0; i < runs; ++i) {
            if (i % 2 == 0) {
                StartOnce(zolt, zoltStarts);
                StartOnce(bare, bareStarts);
            } else {
                StartOnce(bare, bareStarts);
                StartOnce(zolt, zoltStarts);
            }
        }
        const double zoltSet = MedianWorkingSet(zoltStarts), bareSet = MedianWorkingSet(bareStarts);
        std::printf("| %d | %.1f ms | %.1f ms | %.2fx | %.1f ms | %.1f ms | %.1f MB / %.1f MB | %.2fx |\n", round,
                    Fastest(zoltStarts) * 1e3, Fastest(bareStarts) * 1e3, Fastest(zoltStarts) / Fastest(bareStarts),
                    MedianSeconds(zoltStarts) * 1e3, MedianSeconds(bareStarts) * 1e3, zoltSet / (1024.0 * 1024.0),
                    bareSet / (1024.0 * 1024.0), zoltSet / bareSet);
        std::fflush(stdout);
    }
    ::UnhookWinEvent(showHook);
    ::UnhookWinEvent(focusHook);
    return 0;
}

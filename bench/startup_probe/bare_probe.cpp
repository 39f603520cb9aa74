// StartupProbeBare.exe: BareWindow.exe's code, built as BareWindow.exe is,
// with its Win32 calls timed. See probe_run.h for the command line.
#include <windows.h>

#include "bench/bare_window/bare_window.h"
#include "bench/startup_probe/probe_run.h"
#include "bench/timing.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const bench::ProbeRun run(bench::NowSeconds(), L"Edit");
    return bench::RunBareWindow(instance, show);
}

#include "bench/menu_figures.h"

#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <cstring>

#include "bench/timing.h"
#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"
#include "product/class_ids.h"
#include "tests/support/menu_handler_dll.h"
#include "tests/support/program_start.h"

namespace bench {

namespace {

constexpr int kRightClicksPerRun = 20000;

// Seconds per right-click: each command's title, freed as Explorer frees it,
// and its state.
double TimeRightClicks(IExplorerCommand* const (&commands)[2]) {
    const double start = NowSeconds();
    for (int i = 0; i < kRightClicksPerRun; ++i) {
        for (IExplorerCommand* command : commands) {
            classlib::UniqueCoTaskString title;
            command->GetTitle(nullptr, title.put());
            EXPCMDSTATE state = ECS_HIDDEN;
            command->GetState(nullptr, FALSE, &state);
        }
    }
    return (NowSeconds() - start) / kRightClicksPerRun;
}

// The least two such calls can do: hand out a copy of a fixed text and a
// constant, as functions of this program.
double TimeBareCalls() {
    static const wchar_t kTitle[] = L"Move into new folder (ZOLT)";
    const double start = NowSeconds();
    for (int i = 0; i < kRightClicksPerRun; ++i) {
        for (int command = 0; command < 2; ++command) {
            classlib::UniqueCoTaskString title(static_cast<LPWSTR>(::CoTaskMemAlloc(sizeof(kTitle))));
            if (title) std::memcpy(title.get(), kTitle, sizeof(kTitle));
            volatile EXPCMDSTATE state = ECS_ENABLED;
            static_cast<void>(state);
        }
    }
    return (NowSeconds() - start) / kRightClicksPerRun;
}

}  // namespace

Row MenuFigure(int pairs) {
    const char* figure = "Menu handler: GetTitle + GetState of both commands for one right-click, once loaded";
    const classlib::ComApartment apartment;
    const test_support::MenuHandlerDll dll(test_support::ProgramPath(test_support::kMenuHandlerDll));
    if (!dll.Loaded()) return Row{figure, "(ZOLTMenu.dll did not load)", "", "", "< 50 us", "no"};
    const classlib::ComPtr<IExplorerCommand> folder = dll.Command(product::kFolderCommandClassId);
    const classlib::ComPtr<IExplorerCommand> selection = dll.Command(product::kSelectionCommandClassId);
    if (!folder || !selection) return Row{figure, "(no command objects)", "", "", "< 50 us", "no"};
    IExplorerCommand* const commands[2] = {folder.get(), selection.get()};
    const PairedTimes times = RunAlternating(
        pairs, [&] { return TimeRightClicks(commands); }, [] { return TimeBareCalls(); });
    const double perClick = times.MedianTool();
    return Row{figure,    Nanoseconds(perClick),          Nanoseconds(times.MedianLimit()), Ratio(times.MedianRatio()),
               "< 50 us", perClick < 50e-6 ? "yes" : "no"};
}

}  // namespace bench

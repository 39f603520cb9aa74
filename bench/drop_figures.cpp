#include "bench/drop_figures.h"

#include <windows.h>
#include <objbase.h>
#include <oleidl.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/attribute_loop.h"
#include "bench/desktop_keeper.h"
#include "bench/timing.h"
#include "classlib/system/com_ptr.h"
#include "product/class_ids.h"
#include "tests/support/data_object.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/selection_command.h"

namespace bench {

namespace {

constexpr DWORD kWindowTimeoutMs = 300000;

void Expect(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "warning: %s\n", what);
}

// From the drop until the window waits for the user, as Explorer's wait
// ends with the drop and the user's with the window. The program is started
// by COM before the clock starts, and closed after it stopped.
double DropUntilReady(const classlib::ComPtr<test_support::ItemsDataObject>& data) {
    classlib::ComPtr<IDropTarget> target;
    if (FAILED(
            ::CoCreateInstance(product::kSelectionClassId, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(target.put())))) {
        Expect(false, "the class of the command on selected items could not be had");
        return 0.0;
    }
    const std::vector<DWORD> ids = test_support::ZoltProcesses();
    Expect(ids.size() == 1, "not exactly one ZOLT.exe was started");
    if (ids.size() != 1) return 0.0;
    test_support::Process zolt(ids[0]);
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(data.get(), MK_LBUTTON, {0, 0}, &effect);
    HWND window = nullptr;
    const double start = NowSeconds();
    const HRESULT dropped = target->Drop(data.get(), MK_LBUTTON, {0, 0}, &effect);
    test_support::PumpMessagesUntil(
        [&] { return (window = test_support::ReadyWindow(zolt.Id(), test_support::kFormClass)) != nullptr; },
        kWindowTimeoutMs);
    const double seconds = NowSeconds() - start;
    Expect(dropped == S_OK && window != nullptr, "the drop did not open ZOLT's window");
    target.reset();
    if (window != nullptr) ::PostMessageW(window, WM_CLOSE, 0, 0);
    Expect(zolt.WaitForExit(kWindowTimeoutMs).has_value(), "ZOLT did not end after its window was closed");
    return seconds;
}

Row DropFigure(int pairs, const std::vector<std::wstring>& paths) {
    const auto data =
        classlib::MakeComObject<test_support::ItemsDataObject>(paths, test_support::ItemsDataObject::kFileList);
    const auto tool = [&] { return DropUntilReady(data); };
    const auto limit = [&] {
        const AttributeLoop loop = TimeAttributeLoop(paths);
        Expect(loop.found == paths.size(), "a dropped item does not exist");
        return loop.seconds;
    };
    const PairedTimes times = RunAlternating(pairs, tool, limit);
    const std::string count = paths.size() == 10000 ? "10,000" : "100,000";
    return RatioRow(
        "Drop of " + count + " selected items on ZOLT's class until its window is ready vs GetFileAttributesW loop",
        Milliseconds(times.MedianTool()), Milliseconds(times.MedianLimit()), times.MedianRatio(), 2.0);
}

}  // namespace

std::vector<Row> DropFigures(int pairs) {
    const classlib::ComApartment apartment;
    const test_support::RegisteredSetup registered;
    Expect(apartment.Joined() && registered.Written(), "the command on selected items could not be registered");
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const test_support::ScratchFolder scratch;
    // Making 100,000 files takes long: the smaller row alone is quicker to iterate on.
    const bool smallOnly = std::getenv("ZOLT_BENCH_SMALL_DROP") != nullptr;
    std::vector<std::wstring> paths;
    for (int i = 0; i < (smallOnly ? 10000 : 100000); ++i) {
        paths.push_back(scratch.Path() + L"\\選択した項目 " + std::to_wstring(i) + L".txt");
        Expect(test_support::WriteFileBytes(paths.back(), ""), "an item could not be made");
    }
    const std::vector<std::wstring> tenThousand(paths.begin(), paths.begin() + 10000);
    if (smallOnly) return {DropFigure(pairs, tenThousand)};
    return {DropFigure(pairs, tenThousand), DropFigure(pairs, paths)};
}

}  // namespace bench

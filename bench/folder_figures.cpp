#include "bench/folder_figures.h"

#include <windows.h>

#include <cstdio>

#include "bench/attribute_loop.h"
#include "bench/desktop_keeper.h"
#include "bench/name_lists.h"
#include "bench/timing.h"
#include "bench/zolt_list_window.h"
#include "classlib/system/folder_utils.h"
#include "folder_tool/rules/name_verdict.h"
#include "tests/support/scratch_folder.h"

namespace bench {

namespace {

constexpr int kListLength = 10000;
// OK on 10,000 names takes seconds under Wine; a program that has not ended
// long after that has stopped on something (a box) and is not measured.
constexpr DWORD kOkTimeoutMs = 300000;

// A figure that measured something other than it should is worse than none.
void Expect(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "warning: %s\n", what);
}

bool AllExist(const std::vector<std::wstring>& paths) {
    for (const std::wstring& path : paths)
        if (!classlib::DirectoryExists(path)) return false;
    return true;
}

// OK as the user runs it: the program's own button, with everything OK does
// (creation, the shell's notices, the Explorer selection, the failure
// summary) until the program has ended.
Row CreationFigure(int pairs, const std::vector<std::wstring>& names) {
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const std::wstring text = JoinLines(names);
    const auto tool = [&] {
        test_support::ScratchFolder target;
        ZoltListWindow zolt(target.Path(), text);
        if (!zolt.Ready() || !::IsWindowEnabled(zolt.Ok())) {
            Expect(false, "ZOLT did not accept the list");
            return 0.0;
        }
        const double start = NowSeconds();
        // Posted, as a click is: OK may show a box.
        ::PostMessageW(zolt.Ok(), BM_CLICK, 0, 0);
        const bool ended = zolt.Program().WaitForExit(kOkTimeoutMs).has_value();
        const double seconds = NowSeconds() - start;
        Expect(ended, "ZOLT did not end after OK");
        Expect(AllExist(FullPaths(target.Path(), names)), "ZOLT failed to create some folders");
        return seconds;  // the scratch folder goes after the clock stopped
    };
    const auto limit = [&] {
        test_support::ScratchFolder target;
        const std::vector<std::wstring> paths = FullPaths(target.Path(), names);
        int failures = 0;
        const double start = NowSeconds();
        for (const std::wstring& path : paths)
            if (!::CreateDirectoryW(path.c_str(), nullptr)) ++failures;
        const double seconds = NowSeconds() - start;
        Expect(failures == 0, "CreateDirectoryW failed for some folders");
        return seconds;
    };
    const PairedTimes times = RunAlternating(pairs, tool, limit);
    return RatioRow(
        "Create 10,000 new folders through ZOLT.exe's OK (multiple mode, until it ends) vs CreateDirectoryW loop",
        Milliseconds(times.MedianTool()), Milliseconds(times.MedianLimit()), times.MedianRatio(), 1.3);
}

// A whole judgement of the list, fresh from the disk: what OK runs, and the
// first keystroke after anything below the target changed.
Row EvaluationFigure(int pairs, const std::vector<std::wstring>& names) {
    const test_support::ScratchFolder target;
    const std::wstring text = JoinLines(names);
    const std::vector<std::wstring> paths = FullPaths(target.Path(), names);

    const auto tool = [&] {
        const double start = NowSeconds();
        const bool acceptable = folder_tool::IsNameListAcceptable(target.Path(), text, classlib::PathKindOf);
        const double seconds = NowSeconds() - start;
        Expect(acceptable, "a list of new names was refused");
        return seconds;
    };
    const auto limit = [&] {
        const AttributeLoop loop = TimeAttributeLoop(paths);
        Expect(loop.found == 0, "a new name already exists");
        return loop.seconds;
    };
    const PairedTimes times = RunAlternating(pairs, tool, limit);
    return RatioRow("Whole judgement of a 10,000-line list (as OK runs it) vs GetFileAttributesW loop",
                    Milliseconds(times.MedianTool()), Milliseconds(times.MedianLimit()), times.MedianRatio(), 1.5);
}

}  // namespace

std::vector<Row> FolderFigures(int pairs) {
    const std::vector<std::wstring> names = NewFolderNames(kListLength);
    return {CreationFigure(pairs, names), EvaluationFigure(pairs, names)};
}

}  // namespace bench

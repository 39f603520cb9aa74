#include "bench/folder_figures.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bench/attribute_loop.h"
#include "bench/desktop_keeper.h"
#include "bench/name_lists.h"
#include "bench/timing.h"
#include "bench/zolt_list_window.h"
#include "classlib/system/folder_utils.h"
#include "folder_tool/rules/name_verdict.h"
#include "tests/support/program_start.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/zolt_settings.h"
#include "tests/support/zolt_window.h"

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
// summary) until the program has ended. `openZolt` starts the program on the
// target with the names to make typed in, and gives its OK button.
Row CreationFigure(
    int pairs, const std::vector<std::wstring>& names,
    const std::function<HWND(const std::wstring& target, std::optional<test_support::Process>& program)>& openZolt,
    const char* figure) {
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    const auto tool = [&] {
        test_support::ScratchFolder target;
        std::optional<test_support::Process> program;
        const HWND ok = openZolt(target.Path(), program);
        if (ok == nullptr || !::IsWindowEnabled(ok)) {
            Expect(false, "ZOLT did not accept the names");
            return 0.0;
        }
        const double start = NowSeconds();
        // Posted, as a click is: OK may show a box.
        ::PostMessageW(ok, BM_CLICK, 0, 0);
        const bool ended = program->WaitForExit(kOkTimeoutMs).has_value();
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
    return RatioRow(figure, Milliseconds(times.MedianTool()), Milliseconds(times.MedianLimit()), times.MedianRatio(),
                    1.3);
}

Row ListCreationFigure(int pairs, const std::vector<std::wstring>& names) {
    const std::wstring text = JoinLines(names);
    return CreationFigure(
        pairs, names,
        [&](const std::wstring& target, std::optional<test_support::Process>& program) -> HWND {
            auto zolt = std::make_unique<ZoltListWindow>(target, text);
            if (!zolt->Ready()) return nullptr;
            program.emplace(std::move(zolt->Program()));
            return zolt->Ok();
        },
        "Create 10,000 new folders through ZOLT.exe's OK (multiple mode, until it ends) vs CreateDirectoryW loop");
}

// The same from one name with name patterns on: {1..10000} stands for the
// names 1 to 10000.
Row PatternCreationFigure(int pairs) {
    std::vector<std::wstring> names;
    for (int i = 1; i <= kListLength; ++i) names.push_back(std::to_wstring(i));
    const test_support::ZoltSettingsFile patternsOn(test_support::kPatternsOnSettings);
    return CreationFigure(
        pairs, names,
        [&](const std::wstring& target, std::optional<test_support::Process>& program) -> HWND {
            program.emplace(test_support::StartProgram(test_support::kZoltExe, test_support::Quoted(target)));
            const test_support::ZoltWindow zolt =
                test_support::ZoltWindowOf(test_support::WaitForReadyWindow(*program));
            if (zolt.name == nullptr) return nullptr;
            PasteInto(zolt.name, L"{1.." + std::to_wstring(kListLength) + L"}");
            return zolt.Button(L"OK[ENTER]");
        },
        "Create 10,000 new folders from the pattern {1..10000} through ZOLT.exe's OK (until it ends) vs "
        "CreateDirectoryW loop");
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
    return {ListCreationFigure(pairs, names), EvaluationFigure(pairs, names), PatternCreationFigure(pairs)};
}

}  // namespace bench

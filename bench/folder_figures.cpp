#include "bench/folder_figures.h"

#include <windows.h>

#include <cstdio>

#include "bench/name_lists.h"
#include "bench/timing.h"
#include "classlib/system/folder_utils.h"
#include "folder_tool/folder_creation.h"
#include "folder_tool/name_list.h"
#include "tests/support/scratch_folder.h"

namespace bench {

namespace {

constexpr int kLongList = 10000;
constexpr int kShortList = 1000;

// A figure that measured something other than it should is worse than none.
void Expect(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "warning: %s\n", what);
}

Row CreationFigure(int pairs, const std::vector<std::wstring>& names) {
    const std::wstring text = JoinLines(names);
    const auto tool = [&] {
        test_support::ScratchFolder target;
        int failures = 0;
        const double start = NowSeconds();
        folder_tool::CreateListedFolders(target.Path(), text, [&](const std::wstring&) { ++failures; });
        const double seconds = NowSeconds() - start;
        Expect(failures == 0, "the tool failed to create some folders");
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
    return RatioRow("Create 10,000 new folders (list, OK) vs CreateDirectoryW loop", Milliseconds(times.MedianTool()),
                    Milliseconds(times.MedianLimit()), times.MedianRatio(), 1.3);
}

double TimeListEvaluation(const std::wstring& target, const std::wstring& text) {
    const double start = NowSeconds();
    const bool acceptable = folder_tool::IsNameListAcceptable(target, text, classlib::DirectoryExists);
    const double seconds = NowSeconds() - start;
    Expect(acceptable, "a list of new names was refused");
    return seconds;
}

std::vector<Row> EvaluationFigures(int pairs, const std::vector<std::wstring>& names) {
    const test_support::ScratchFolder target;
    const std::wstring longText = JoinLines(names);
    const std::vector<std::wstring> paths = FullPaths(target.Path(), names);

    const auto tool = [&] { return TimeListEvaluation(target.Path(), longText); };
    const auto limit = [&] {
        int found = 0;
        const double start = NowSeconds();
        for (const std::wstring& path : paths)
            if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) ++found;
        const double seconds = NowSeconds() - start;
        Expect(found == 0, "a new name already exists");
        return seconds;
    };
    const PairedTimes againstLimit = RunAlternating(pairs, tool, limit);

    const std::wstring shortText = JoinLines({names.begin(), names.begin() + kShortList});
    const auto shortList = [&] { return TimeListEvaluation(target.Path(), shortText); };
    const PairedTimes growth = RunAlternating(pairs, tool, shortList);

    return {
        RatioRow("OK evaluation, 10,000-line list vs GetFileAttributesW loop", Milliseconds(againstLimit.MedianTool()),
                 Milliseconds(againstLimit.MedianLimit()), againstLimit.MedianRatio(), 1.5),
        RatioRow("OK evaluation, 10,000 lines vs 1,000 lines", Milliseconds(growth.MedianTool()),
                 Milliseconds(growth.MedianLimit()), growth.MedianRatio(), 12)};
}

}  // namespace

std::vector<Row> FolderFigures(int pairs) {
    const std::vector<std::wstring> names = NewFolderNames(kLongList);
    std::vector<Row> rows{CreationFigure(pairs, names)};
    for (Row& row : EvaluationFigures(pairs, names)) rows.push_back(std::move(row));
    return rows;
}

}  // namespace bench

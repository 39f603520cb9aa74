#include "folder_tool/actions/selected_items_move.h"

#include <windows.h>

#include "classlib/system/folder_utils.h"
#include "folder_tool/actions/folder_creation.h"
#include "folder_tool/actions/shell_notices.h"
#include "folder_tool/rules/move_notices.h"
#include "folder_tool/rules/new_folder_notices.h"

namespace folder_tool {

namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(classlib::FileCallPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// Without MOVEFILE_COPY_ALLOWED an item is renamed or stays: nothing is
// copied halfway. Without MOVEFILE_REPLACE_EXISTING nothing is overwritten.
bool MoveItem(const std::wstring& from, const std::wstring& to) { return ::MoveFileExW(from.c_str(), to.c_str(), 0); }

TSelectedItemsMove::TSelectedItemsMove(std::vector<std::wstring> paths) : items_(SplitSelection(std::move(paths))) {}

TNameVerdict TSelectedItemsMove::Judge(std::wstring_view name) const {
    return JudgeNameForItems(items_, name, classlib::PathKindOf);
}

TMoveOutcome TSelectedItemsMove::Run(std::wstring_view name, const MoveItemFn& moveItem) const {
    TMoveOutcome outcome;
    outcome.Verdict = Judge(name);
    if (!outcome.Verdict.Acceptable) return outcome;

    TNewFolderNotices notices(items_.Parent);
    const bool made = CreateNamedFolder(
        items_.Parent, name, [&outcome](const std::wstring& path) { outcome.NotMade.push_back(path); },
        [&](const std::wstring& path) {
            outcome.Changed = true;
            notices.FolderMade(path);
        });
    SendShellNotices(notices.TakeNotices());
    outcome.NewFolderName = notices.FirstNameInTarget();
    if (!made) return outcome;

    const std::wstring newFolder = classlib::ExpandFileName(NewFolderPath(items_, name));
    std::vector<TMovedItem> moved;
    for (const TItemMove& move : MovePlan(items_, newFolder)) {
        const bool isFolder = IsFolder(move.From);
        if (moveItem(classlib::FileCallPath(move.From), classlib::FileCallPath(move.To)))
            moved.push_back({move.From, move.To, isFolder});
        else
            outcome.NotMoved.push_back(move.From);
    }
    if (!moved.empty()) outcome.Changed = true;
    SendShellNotices(MoveNotices(moved, items_.Parent, newFolder));
    return outcome;
}

}  // namespace folder_tool

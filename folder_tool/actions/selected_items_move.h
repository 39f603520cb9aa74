#pragma once
// What OK does with the selected items: makes the new folder beside them
// and moves each one into it, on the same volume, overwriting nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "folder_tool/rules/name_verdict.h"
#include "folder_tool/rules/selected_items.h"

namespace folder_tool {

struct TMoveOutcome {
    // Nothing was done: the name or the items are refused, for this reason.
    TNameVerdict Verdict;
    // A folder was made or an item moved, so Explorer has something to show.
    bool Changed = false;
    // The first folder made directly beside the items, to select; empty when none.
    std::wstring NewFolderName;
    // The folder that could not be made; then no item was tried.
    std::vector<std::wstring> NotMade;
    // The items that could not be moved and stayed where they were.
    std::vector<std::wstring> NotMoved;
};

// Moves one item on its volume, overwriting nothing. The paths come as the
// file calls receive them (classlib::FileCallPath).
bool MoveItem(const std::wstring& from, const std::wstring& to);
using MoveItemFn = std::function<bool(const std::wstring& from, const std::wstring& to)>;

class TSelectedItemsMove {
public:
    explicit TSelectedItemsMove(std::vector<std::wstring> paths);

    const TSelectedItems& Items() const { return items_; }

    // The verdict on a new name, against the disk as it is now.
    TNameVerdict Judge(std::wstring_view name) const;

    // Judges the name afresh, makes the folder with its missing levels and
    // moves every item into its deepest level. An item that cannot move
    // stays where it is; a folder that cannot be made moves nothing. The
    // shell hears of the new folders and of every item moved. A path of any
    // length moves: the calls get the long form, the outcome and the shell
    // the ordinary one.
    TMoveOutcome Run(std::wstring_view name, const MoveItemFn& moveItem = MoveItem) const;

private:
    TSelectedItems items_;
};

}  // namespace folder_tool

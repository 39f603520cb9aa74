#pragma once
// The files and folders that the command for selected items hands over: the
// folder they lie in, what the window says about them, whether a new name
// clashes with one of them, and where each goes.
#include <string>
#include <string_view>
#include <vector>

#include "folder_tool/rules/name_verdict.h"

namespace folder_tool {

struct TSelectedItems {
    // The folder that holds every item, as the shell wrote it (a drive root
    // keeps its backslash); the first item's folder when they differ.
    std::wstring Parent;
    // Each item's own name, in the order handed over, once: a name handed
    // over again, in any case, is the same item.
    std::vector<std::wstring> Names;
    // Indices into Names, in the order of the names as the file system
    // stores and compares them (classlib::LessTextIgnoringCase), for the
    // name field's verdict to look up at every keystroke, however many items
    // there are.
    std::vector<size_t> NameOrder;
    // Why these items cannot be moved together; empty when they can.
    std::wstring Problem;
};

// Splits full paths into their folder and names, each item once (the first
// spelling, in the first place). Items in more than one
// folder, a drive root, a path that is not a full one and an empty list
// each make a problem. The names are cut from the paths' own strings.
TSelectedItems SplitSelection(std::vector<std::wstring> paths);

// The line under the name field: the one item's name, or how many items move.
std::wstring MoveSummary(const TSelectedItems& items);

// The name field's verdict: the rules of single-name mode in the items'
// folder, and a first level that is not a selected item's own name (a
// folder cannot go into itself, a file holds the name): the first level
// below the items' folder once the name's "." and ".." steps are taken. A
// problem of the items refuses every name, an empty one included, so that it
// shows at once.
TNameVerdict JudgeNameForItems(const TSelectedItems& items, std::wstring_view name, const PathKindFn& pathKind);

struct TItemMove {
    std::wstring From;
    std::wstring To;
    bool operator==(const TItemMove&) const = default;
};

// The folder that receives the items: the deepest level of the new name.
std::wstring NewFolderPath(const TSelectedItems& items, std::wstring_view name);

// Each item from its folder into `newFolder`, under its own name.
std::vector<TItemMove> MovePlan(const TSelectedItems& items, const std::wstring& newFolder);

}  // namespace folder_tool

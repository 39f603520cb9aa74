#include "folder_tool/rules/selected_items.h"

#include <algorithm>

#include "classlib/system/program_text.h"
#include "classlib/system/same_text.h"
#include "classlib/text/path_arithmetic.h"
#include "folder_tool/res/text_ids.h"
#include "folder_tool/rules/folder_name_rules.h"
#include "folder_tool/rules/same_folder.h"

namespace folder_tool {

namespace {

// The name as the file system stores it: trailing dots and spaces go.
std::wstring_view StoredName(std::wstring_view name) {
    const size_t end = name.find_last_not_of(L". ");
    return end == std::wstring_view::npos ? std::wstring_view{} : name.substr(0, end + 1);
}

bool IsSelectedName(const TSelectedItems& items, std::wstring_view name) {
    const std::wstring_view stored = StoredName(name);
    return !stored.empty() && items.StoredNames.find(stored) != items.StoredNames.end();
}

// The levels of a path after its root.
std::vector<std::wstring_view> Levels(std::wstring_view path) {
    std::vector<std::wstring_view> levels;
    for (size_t start = 0; start < path.size();) {
        const size_t end = std::min(path.find(L'\\', start), path.size());
        if (end > start) levels.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return levels;
}

// The level of the items' folder that a name makes its way into, once its
// "." and ".." steps are taken as the file system takes them (never above
// the root, each level without its trailing dots and spaces); empty when
// the name ends outside that folder or in it.
std::wstring_view FirstLevelBelow(std::wstring_view parent, std::wstring_view name) {
    const size_t root = classlib::RootLength(parent);
    const std::vector<std::wstring_view> parentLevels = Levels(parent.substr(root));
    std::vector<std::wstring_view> levels = parentLevels;
    size_t lowest = levels.size();
    for (const std::wstring_view level : Levels(name)) {
        if (level == L".") continue;
        if (level == L"..") {
            if (!levels.empty()) levels.pop_back();
            lowest = std::min(lowest, levels.size());
            continue;
        }
        levels.push_back(StoredName(level));
    }
    const size_t depth = parentLevels.size();
    if (levels.size() <= depth) return {};
    for (size_t i = lowest; i < depth; ++i) {
        if (!classlib::SameTextIgnoringCase(StoredName(levels[i]), StoredName(parentLevels[i]))) return {};
    }
    return levels[depth];
}

}  // namespace

TSelectedItems SplitSelection(const std::vector<std::wstring>& paths) {
    TSelectedItems items;
    if (paths.empty()) items.Problem = classlib::UiText(IDS_ZOLT_ITEM_NOT_MOVABLE);
    for (std::wstring_view path : paths) {
        const size_t root = classlib::RootLength(path);
        if (path.size() > root && path.back() == L'\\') path.remove_suffix(1);
        const size_t cut = path.rfind(L'\\');
        if (root == 0 || path.size() <= root || cut == std::wstring_view::npos || cut + 1 < root) {
            items.Problem = classlib::UiText(IDS_ZOLT_ITEM_NOT_MOVABLE);
            continue;
        }
        // A drive root keeps its backslash: "D:" alone would be the current folder there.
        const std::wstring_view parent = path.substr(0, cut + 1 == root ? root : cut);
        if (items.Names.empty() && items.Parent.empty()) {
            items.Parent = parent;
        } else if (!IsSameFolder(items.Parent, parent) && items.Problem.empty()) {
            items.Problem = classlib::UiText(IDS_ZOLT_ITEMS_APART);
        }
        const std::wstring_view name = path.substr(cut + 1);
        if (items.StoredNames.emplace(StoredName(name)).second) items.Names.emplace_back(name);
    }
    return items;
}

std::wstring MoveSummary(const TSelectedItems& items) {
    if (items.Names.size() == 1) return classlib::UiText(IDS_ZOLT_MOVES_ONE, {items.Names.front()});
    return classlib::UiText(IDS_ZOLT_MOVES_MANY, {std::to_wstring(items.Names.size())});
}

TNameVerdict JudgeNameForItems(const TSelectedItems& items, std::wstring_view name, const PathKindFn& pathKind) {
    if (!items.Problem.empty()) return {false, items.Problem};
    if (!name.empty() && IsValidFolderName(name) && IsSelectedName(items, FirstLevelBelow(items.Parent, name)))
        return {false, classlib::UiText(IDS_ZOLT_SELECTED_NAME)};
    return JudgeSingleName(items.Parent, name, pathKind);
}

std::wstring NewFolderPath(const TSelectedItems& items, std::wstring_view name) {
    std::wstring path = classlib::JoinPath(items.Parent, name);
    if (path.back() == L'\\') path.pop_back();
    return path;
}

std::vector<TItemMove> MovePlan(const TSelectedItems& items, const std::wstring& newFolder) {
    std::vector<TItemMove> plan;
    plan.reserve(items.Names.size());
    const std::wstring from = classlib::JoinPath(items.Parent, L"");
    const std::wstring to = newFolder + L'\\';
    for (const std::wstring& name : items.Names) plan.push_back({from + name, to + name});
    return plan;
}

}  // namespace folder_tool

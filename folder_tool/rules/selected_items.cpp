#include "folder_tool/rules/selected_items.h"

#include <algorithm>
#include <utility>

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
    if (stored.empty()) return false;
    const classlib::LessTextIgnoringCase less;
    const auto found = std::lower_bound(
        items.NameOrder.begin(), items.NameOrder.end(), stored,
        [&](size_t index, std::wstring_view wanted) { return less(StoredName(items.Names[index]), wanted); });
    return found != items.NameOrder.end() && !less(stored, StoredName(items.Names[*found]));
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

// Keeps each name once, in its first spelling and place, and gives the
// order of the names kept by their stored names, as indices among them: one
// sort of them all, however many there are.
std::vector<size_t> KeepFirstOfEachName(std::vector<std::wstring>& names) {
    const classlib::LessTextIgnoringCase less;
    std::vector<std::pair<std::wstring_view, size_t>> sorted(names.size());
    for (size_t i = 0; i < names.size(); ++i) sorted[i] = {StoredName(names[i]), i};
    // Of the spellings of one name, the one handed over first comes first.
    std::sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        return less(a.first, b.first) || (a.second < b.second && !less(b.first, a.first));
    });
    // Each name's place among the names kept; a later spelling has none.
    constexpr size_t kLater = static_cast<size_t>(-1);
    std::vector<size_t> place(names.size(), kLater);
    for (size_t i = 0; i < sorted.size(); ++i)
        if (i == 0 || less(sorted[i - 1].first, sorted[i].first)) place[sorted[i].second] = 0;
    size_t kept = 0;
    for (size_t& at : place)
        if (at != kLater) at = kept++;
    std::vector<size_t> order;
    order.reserve(kept);
    for (const auto& name : sorted)
        if (place[name.second] != kLater) order.push_back(place[name.second]);
    // The views above are no longer needed: the names kept move up.
    for (size_t i = 0; i < names.size(); ++i)
        if (place[i] != kLater && place[i] != i) names[place[i]] = std::move(names[i]);
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(kept), names.end());
    return order;
}

}  // namespace

TSelectedItems SplitSelection(std::vector<std::wstring> paths) {
    TSelectedItems items;
    if (paths.empty()) items.Problem = classlib::UiText(IDS_ZOLT_ITEM_NOT_MOVABLE);
    // The paths' own strings become the names, without a copy per item.
    std::vector<std::wstring> names;
    names.reserve(paths.size());
    for (std::wstring& owner : paths) {
        std::wstring_view path = owner;
        const size_t root = classlib::RootLength(path);
        if (path.size() > root && path.back() == L'\\') path.remove_suffix(1);
        const size_t cut = path.rfind(L'\\');
        if (root == 0 || path.size() <= root || cut == std::wstring_view::npos || cut + 1 < root) {
            items.Problem = classlib::UiText(IDS_ZOLT_ITEM_NOT_MOVABLE);
            continue;
        }
        // A drive root keeps its backslash: "D:" alone would be the current folder there.
        const std::wstring_view parent = path.substr(0, cut + 1 == root ? root : cut);
        if (items.Parent.empty()) {
            items.Parent = parent;
        } else if (!IsSameFolder(items.Parent, parent) && items.Problem.empty()) {
            items.Problem = classlib::UiText(IDS_ZOLT_ITEMS_APART);
        }
        owner.resize(path.size());
        owner.erase(0, cut + 1);
        names.push_back(std::move(owner));
    }
    items.NameOrder = KeepFirstOfEachName(names);
    items.Names = std::move(names);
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

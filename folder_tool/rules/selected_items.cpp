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

// Which of the names is the first of its name, in any case, and the order
// of those first ones by their stored names, as indices among the first
// ones: one sort of them all, however many there are.
std::vector<bool> FirstOfEachName(const std::vector<std::wstring_view>& names, std::vector<size_t>& order) {
    const classlib::LessTextIgnoringCase less;
    std::vector<std::pair<std::wstring_view, size_t>> sorted;
    sorted.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) sorted.emplace_back(StoredName(names[i]), i);
    // Stable: of the spellings of one name, the one handed over first comes first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    std::vector<bool> first(names.size());
    order.clear();
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && !less(sorted[i - 1].first, sorted[i].first)) continue;
        first[sorted[i].second] = true;
        order.push_back(sorted[i].second);
    }
    // From places among all names to places among the first ones.
    std::vector<size_t> place(names.size());
    for (size_t i = 0, kept = 0; i < names.size(); ++i)
        if (first[i]) place[i] = kept++;
    for (size_t& index : order) index = place[index];
    return first;
}

}  // namespace

TSelectedItems SplitSelection(std::vector<std::wstring> paths) {
    TSelectedItems items;
    if (paths.empty()) items.Problem = classlib::UiText(IDS_ZOLT_ITEM_NOT_MOVABLE);
    // Each movable item's name within its path, and the path it is in.
    std::vector<std::wstring_view> names;
    std::vector<std::wstring*> owners;
    names.reserve(paths.size());
    owners.reserve(paths.size());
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
        names.push_back(path.substr(cut + 1));
        owners.push_back(&owner);
    }
    const std::vector<bool> first = FirstOfEachName(names, items.NameOrder);
    items.Names.reserve(items.NameOrder.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (!first[i]) continue;
        // The path's own string becomes the name: no copy per item.
        std::wstring& name = *owners[i];
        const size_t start = static_cast<size_t>(names[i].data() - name.data());
        name.resize(start + names[i].size());
        name.erase(0, start);
        items.Names.push_back(std::move(name));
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

#include "folder_tool/rules/selected_items.h"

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

bool IsSelectedName(const std::vector<std::wstring>& names, std::wstring_view name) {
    const std::wstring_view stored = StoredName(name);
    if (stored.empty()) return false;
    for (const std::wstring& selected : names) {
        if (classlib::SameTextIgnoringCase(StoredName(selected), stored)) return true;
    }
    return false;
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
        items.Names.emplace_back(path.substr(cut + 1));
    }
    return items;
}

std::wstring MoveSummary(const TSelectedItems& items) {
    if (items.Names.size() == 1) return classlib::UiText(IDS_ZOLT_MOVES_ONE, {items.Names.front()});
    return classlib::UiText(IDS_ZOLT_MOVES_MANY, {std::to_wstring(items.Names.size())});
}

TNameVerdict JudgeNameForItems(const TSelectedItems& items, std::wstring_view name, const PathKindFn& pathKind) {
    if (!items.Problem.empty()) return {false, items.Problem};
    if (!name.empty() && IsValidFolderName(name) && IsSelectedName(items.Names, name.substr(0, name.find(L'\\'))))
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

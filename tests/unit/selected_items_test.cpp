// The items handed over by the command on selected items: their folder,
// the line that says what moves, the name's verdict and where each item goes.
#include "folder_tool/rules/selected_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using folder_tool::JudgeNameForItems;
using folder_tool::MovePlan;
using folder_tool::MoveSummary;
using folder_tool::NewFolderPath;
using folder_tool::SplitSelection;
using folder_tool::TItemMove;
using folder_tool::TSelectedItems;

const wchar_t kNotOneFolder[] = L"選択した項目が 1 つのフォルダーにありません";
const wchar_t kNotMovable[] = L"移動できない項目が含まれています";
const wchar_t kSelectedName[] = L"選択した項目と同じ名前は使えません";

TEST(SplitSelection, GivesTheItemsFolderAndNamesOrWhyTheyCannotMoveTogether) {
    struct Case {
        std::vector<std::wstring> paths;
        std::wstring parent;
        std::vector<std::wstring> names;
        std::wstring problem;
    };
    const Case cases[] = {
        {{L"C:\\work\\報告 書.txt"}, L"C:\\work", {L"報告 書.txt"}, L""},
        {{L"C:\\work\\a", L"c:\\WORK\\b", L"C:\\work\\c d"}, L"C:\\work", {L"a", L"b", L"c d"}, L""},
        {{L"C:\\x"}, L"C:\\", {L"x"}, L""},  // a drive root keeps its backslash
        {{L"C:\\work\\sub\\"}, L"C:\\work", {L"sub"}, L""},
        {{L"\\\\server\\share\\x"}, L"\\\\server\\share\\", {L"x"}, L""},
        {{L"\\\\server\\share\\dir\\x"}, L"\\\\server\\share\\dir", {L"x"}, L""},
        // A search across folders: the first item's folder, and nothing moves.
        {{L"C:\\a\\x", L"C:\\b\\y"}, L"C:\\a", {L"x", L"y"}, kNotOneFolder},
        {{L"C:\\a\\x", L"C:\\a\\sub\\y"}, L"C:\\a", {L"x", L"y"}, kNotOneFolder},
        {{}, L"", {}, kNotMovable},
        {{L"C:\\"}, L"", {}, kNotMovable},
        {{L"\\\\server\\share"}, L"", {}, kNotMovable},
        {{L"x.txt"}, L"", {}, kNotMovable},
        {{L"C:x.txt"}, L"", {}, kNotMovable},
        {{L"C:\\a\\x", L""}, L"C:\\a", {L"x"}, kNotMovable},  // an item outside the file system
        // The same item again, in any case: once, as first spelled, in its first place.
        {{L"C:\\w\\a.txt", L"C:\\w\\b", L"C:\\w\\a.txt", L"C:\\w\\A.TXT", L"C:\\w\\B\\"},
         L"C:\\w",
         {L"a.txt", L"b"},
         L""},
        {{L"C:\\w\\Ä", L"C:\\w\\ä"}, L"C:\\w", {L"Ä"}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.paths));
        const TSelectedItems items = SplitSelection(c.paths);
        EXPECT_EQ(items.Parent, c.parent);
        EXPECT_EQ(items.Names, c.names);
        EXPECT_EQ(items.Problem, c.problem);
    }
}

TEST(MoveSummary, NamesTheOneItemOrCountsThem) {
    EXPECT_EQ(MoveSummary(SplitSelection({L"C:\\work\\報告 書.txt"})), L"報告 書.txt を移動します");
    EXPECT_EQ(MoveSummary(SplitSelection({L"C:\\w\\a", L"C:\\w\\b", L"C:\\w\\c"})), L"3 個の項目を移動します");
    std::vector<std::wstring> thousand;
    for (int i = 0; i < 1000; ++i) thousand.push_back(L"C:\\w\\" + std::to_wstring(i));
    EXPECT_EQ(MoveSummary(SplitSelection(thousand)), L"1000 個の項目を移動します");
}

// C:\work holds the selected folder "docs" and file "x.txt", and "old", a
// folder that was not selected.
folder_tool::TPathKind PathKind(const std::wstring& path) {
    static const std::set<std::wstring> folders = {L"C:\\work", L"C:\\work\\docs", L"C:\\work\\old"};
    if (folders.count(path) > 0) return folder_tool::TPathKind::Folder;
    return path == L"C:\\work\\x.txt" ? folder_tool::TPathKind::File : folder_tool::TPathKind::Missing;
}

TEST(JudgeNameForItems, RefusesASelectedItemsNameOnTopOfTheRulesOfOneName) {
    const TSelectedItems items = SplitSelection({L"C:\\work\\docs", L"C:\\work\\x.txt"});
    struct Case {
        std::wstring name;
        bool acceptable;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {L"", false, L""},
        {L"new", true, L""},
        {L"old\\new", true, L""},  // the items go into the deepest new level
        {L"docs", false, kSelectedName},
        {L"DOCS", false, kSelectedName},
        {L"docs\\inner", false, kSelectedName},  // a folder cannot go into itself
        {L"x.txt", false, kSelectedName},        // a file holds the name
        {L"x.txt. ", false, kSelectedName},      // stored without trailing dots and spaces
        {L"new\\docs", true, L""},
        // The level of the items' folder that the name resolves into.
        {L"x\\..\\docs\\sub", false, kSelectedName},
        {L".\\docs\\sub", false, kSelectedName},
        {L"new\\.\\..\\..\\work\\docs", false, kSelectedName},
        {L"..\\WORK.\\x.txt", false, kSelectedName},
        {L"docs\\..\\new", true, L""},
        {L"..\\docs", true, L""},  // beside the target: not an item
        {L"..\\..\\..\\docs", true, L""},
        {L"docs:", false, L"次の文字は使えません: :"},  // the rules first
        {L"old", false, L"同じ名前のフォルダーがあります"},
        {L"old\\x.txt", true, L""},
        {L"new\\" + std::wstring(256, L'n'), false, L"255 文字を超える名前は使えません"},
    };
    for (const Case& c : cases) {
        const folder_tool::TNameVerdict verdict = JudgeNameForItems(items, c.name, PathKind);
        EXPECT_EQ(verdict.Acceptable, c.acceptable) << testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(verdict.Reason, c.reason) << testing::PrintToString(std::wstring(c.name));
    }

    EXPECT_EQ(JudgeNameForItems(SplitSelection({L"C:\\gone\\a"}), L"new", PathKind).Reason,
              L"作成先のフォルダーがありません");
    // Items that cannot move together refuse every name, at once.
    const TSelectedItems apart = SplitSelection({L"C:\\work\\docs", L"C:\\other\\y"});
    for (const wchar_t* name : {L"", L"new"}) {
        const folder_tool::TNameVerdict verdict = JudgeNameForItems(apart, name, PathKind);
        EXPECT_FALSE(verdict.Acceptable);
        EXPECT_EQ(verdict.Reason, kNotOneFolder);
    }
}

TEST(JudgeNameForItems, FindsEveryNameOfAManyItemsSelectionInAnyOrderAndCase) {
    // Handed over out of order, each name again in another case after it.
    std::vector<std::wstring> paths;
    std::vector<std::wstring> firstSpellings;
    for (int i = 300; i > 0; --i) {
        firstSpellings.push_back(L"項目 " + std::to_wstring(i) + (i % 2 ? L".txt" : L"b"));
        paths.push_back(L"C:\\work\\" + firstSpellings.back());
        paths.push_back(L"C:\\WORK\\" +
                        (i % 2 ? L"項目 " + std::to_wstring(i) + L".TXT" : L"項目 " + std::to_wstring(i) + L"B"));
    }
    const TSelectedItems items = SplitSelection(paths);
    EXPECT_EQ(items.Problem, L"");
    EXPECT_EQ(items.Names, firstSpellings);
    for (int i = 1; i <= 300; ++i) {
        const std::wstring name = L"項目 " + std::to_wstring(i) + (i % 2 ? L".Txt." : L"B ");
        EXPECT_EQ(JudgeNameForItems(items, name, PathKind).Reason, kSelectedName) << i;
    }
    for (const wchar_t* name :
         {L"項目 0.txt", L"項目 301.txt", L"項目 2.txt", L"項目 1b", L"項目", L"a", L"項目 99999"})
        EXPECT_TRUE(JudgeNameForItems(items, name, PathKind).Acceptable) << testing::PrintToString(std::wstring(name));
}

TEST(MovePlan, TakesEveryItemIntoTheDeepestNewLevel) {
    const TSelectedItems items = SplitSelection({L"C:\\work\\a b", L"C:\\work\\写真.jpg"});
    const std::wstring folder = NewFolderPath(items, L"2024\\まとめ\\");
    EXPECT_EQ(folder, L"C:\\work\\2024\\まとめ");
    EXPECT_EQ(MovePlan(items, folder),
              (std::vector<TItemMove>{{L"C:\\work\\a b", L"C:\\work\\2024\\まとめ\\a b"},
                                      {L"C:\\work\\写真.jpg", L"C:\\work\\2024\\まとめ\\写真.jpg"}}));

    const TSelectedItems atRoot = SplitSelection({L"D:\\x"});
    EXPECT_EQ(NewFolderPath(atRoot, L"new"), L"D:\\new");
    EXPECT_EQ(MovePlan(atRoot, L"D:\\new"), (std::vector<TItemMove>{{L"D:\\x", L"D:\\new\\x"}}));
}

}  // namespace

#include "folder_tool/rules/name_verdict.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using folder_tool::JudgeNameList;
using folder_tool::JudgeSingleName;

const std::wstring kTarget = L"D:\\work";
const std::wstring kMissing = L"D:\\gone";

// A target with one folder below it, "old"; nothing else exists.
bool FolderExists(const std::wstring& path) {
    static const std::set<std::wstring> folders = {kTarget, kTarget + L"\\old"};
    return folders.count(path) > 0;
}

struct Case {
    const wchar_t* text;
    bool acceptable;
    const wchar_t* reason;
};

template <typename Judge, size_t N>
void ExpectVerdicts(Judge judge, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        const folder_tool::TNameVerdict verdict = judge(kTarget, c.text, FolderExists);
        EXPECT_EQ(verdict.Acceptable, c.acceptable) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(verdict.Reason, c.reason) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(NameVerdict, SingleNameReasonsInTheOrderOfTheRules) {
    const Case cases[] = {
        {L"", false, L""},  // nothing typed: nothing to say
        {L"new", true, L""},
        {L"a\\b", true, L""},
        {L"a,b", false, L"次の文字は使えません: ,"},
        {L"a|b:c", false, L"次の文字は使えません: |"},  // the first one in the name
        {L"old:", false, L"次の文字は使えません: :"},   // the rules before existence
        {L"a\\\\b", false, L"\\ を続けて使うことはできません"},
        {L"\\a", false, L"名前の先頭に \\ は使えません"},
        {L"\\\\a", false, L"\\ を続けて使うことはできません"},
        {L"   ", false, L"空白だけの名前は使えません"},
        {L"\u3000\u3000", false, L"空白だけの名前は使えません"},
        {L" \u3000", true, L""},
        {L"old", false, L"同じ名前のフォルダーがあります"},
    };
    ExpectVerdicts(JudgeSingleName, cases);
    EXPECT_EQ(JudgeSingleName(kMissing, L"new", FolderExists).Reason, L"作成先のフォルダーがありません");
    EXPECT_EQ(JudgeSingleName(kMissing, L"a*", FolderExists).Reason, L"次の文字は使えません: *");
}

TEST(NameVerdict, ListNamesItsFirstBadLine) {
    const Case cases[] = {
        {L"", true, L""},
        {L"a\r\nb\r\n", true, L""},
        {L"a\r\n\r\nb", false, L"2 行目: 空の行です"},
        {L"\r\na", false, L"1 行目: 空の行です"},
        {L"a\r\nb\r\nold", false, L"3 行目: 同じ名前のフォルダーがあります"},
        {L"a\r\nold:\r\n", false, L"2 行目: 次の文字は使えません: :"},
        {L"a\r\nold\r\nb?", false, L"2 行目: 同じ名前のフォルダーがあります"},  // the first one counts
        {L"a\rb\n\\c", false, L"3 行目: 名前の先頭に \\ は使えません"},
        {L"a\r\n   ", false, L"2 行目: 空白だけの名前は使えません"},
    };
    ExpectVerdicts(JudgeNameList, cases);
    for (const wchar_t* text : {L"", L"a", L"a\r\n\r\n"}) {
        EXPECT_EQ(JudgeNameList(kMissing, text, FolderExists).Reason, L"作成先のフォルダーがありません");
    }
}

// The system drops trailing spaces from the last part of a path, so that
// "D:\work\   " names D:\work itself.
bool FolderExistsAsTheSystemSeesIt(const std::wstring& path) {
    std::wstring seen = path;
    while (!seen.empty() && seen.back() == L' ') seen.pop_back();
    if (!seen.empty() && seen.back() == L'\\') seen.pop_back();
    return FolderExists(seen);
}

TEST(NameVerdict, ALineOfSpacesGetsTheReasonOfASingleName) {
    EXPECT_EQ(JudgeSingleName(kTarget, L"   ", FolderExistsAsTheSystemSeesIt).Reason, L"空白だけの名前は使えません");
    EXPECT_EQ(JudgeNameList(kTarget, L"a\r\n   ", FolderExistsAsTheSystemSeesIt).Reason,
              L"2 行目: 空白だけの名前は使えません");
}

}  // namespace

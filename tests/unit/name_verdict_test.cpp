#include "folder_tool/rules/name_verdict.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using folder_tool::JudgeNameList;
using folder_tool::JudgeSingleName;

const std::wstring kTarget = L"D:\\work";
const std::wstring kMissing = L"D:\\gone";

using folder_tool::TPathKind;

// A target with one folder below it, "old", and one file, "memo.txt"; nothing
// else exists.
TPathKind PathKind(const std::wstring& path) {
    static const std::set<std::wstring> folders = {kTarget, kTarget + L"\\old"};
    if (folders.count(path) > 0) return TPathKind::Folder;
    return path == kTarget + L"\\memo.txt" ? TPathKind::File : TPathKind::Missing;
}

// A name of `length` units, "x" and then as many `filler` as it takes.
std::wstring NameOf(size_t length, const std::wstring& filler = L"y") {
    std::wstring name = L"x";
    while (name.size() < length) name += filler;
    return name.substr(0, length);
}

struct Case {
    const wchar_t* text;
    bool acceptable;
    const wchar_t* reason;
};

template <typename Judge, size_t N>
void ExpectVerdicts(Judge judge, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        const folder_tool::TNameVerdict verdict = judge(kTarget, c.text, PathKind);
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
        {L"memo.txt", false, L"同じ名前のファイルがあります"},
        {L"memo.txt\\child", false, L"同じ名前のファイルがあります"},  // a level of it is a file
        {L"old\\memo.txt", true, L""},
    };
    ExpectVerdicts(JudgeSingleName, cases);
    EXPECT_EQ(JudgeSingleName(kMissing, L"new", PathKind).Reason, L"作成先のフォルダーがありません");
    EXPECT_EQ(JudgeSingleName(kMissing, L"a*", PathKind).Reason, L"次の文字は使えません: *");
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
        {L"a\r\nmemo.txt\\b", false, L"2 行目: 同じ名前のファイルがあります"},
    };
    ExpectVerdicts(JudgeNameList, cases);
    for (const wchar_t* text : {L"", L"a", L"a\r\n\r\n"}) {
        EXPECT_EQ(JudgeNameList(kMissing, text, PathKind).Reason, L"作成先のフォルダーがありません");
    }
}

// The system drops trailing spaces from the last part of a path, so that
// "D:\work\   " names D:\work itself.
TPathKind PathKindAsTheSystemSeesIt(const std::wstring& path) {
    std::wstring seen = path;
    while (!seen.empty() && seen.back() == L' ') seen.pop_back();
    if (!seen.empty() && seen.back() == L'\\') seen.pop_back();
    return PathKind(seen);
}

TEST(NameVerdict, ALevelLongerThanTheFileSystemTakesIsRefused) {
    const struct {
        std::wstring name;
        bool acceptable;
    } cases[] = {
        {NameOf(255), true},
        {NameOf(256), false},
        {L"old\\" + NameOf(256), false},
        {NameOf(256) + L"\\a", false},
        {NameOf(255) + L"...  ", true},  // stored without its trailing dots and spaces
        {NameOf(256, L". "), true},      // the same: "x" alone is stored
        {NameOf(255) + L"\\" + NameOf(255), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        for (const std::wstring& text : {c.name, L"a\r\n" + c.name}) {
            const bool list = text != c.name;
            const folder_tool::TNameVerdict verdict =
                list ? JudgeNameList(kTarget, text, PathKind) : JudgeSingleName(kTarget, text, PathKind);
            EXPECT_EQ(verdict.Acceptable, c.acceptable);
            EXPECT_EQ(verdict.Reason, c.acceptable ? L""
                                      : list       ? L"2 行目: 255 文字を超える名前は使えません"
                                                   : L"255 文字を超える名前は使えません");
        }
    }
}

TEST(NameVerdict, ALineOfSpacesGetsTheReasonOfASingleName) {
    EXPECT_EQ(JudgeSingleName(kTarget, L"   ", PathKindAsTheSystemSeesIt).Reason, L"空白だけの名前は使えません");
    EXPECT_EQ(JudgeNameList(kTarget, L"a\r\n   ", PathKindAsTheSystemSeesIt).Reason,
              L"2 行目: 空白だけの名前は使えません");
}

}  // namespace

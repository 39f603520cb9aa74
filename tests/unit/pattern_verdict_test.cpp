#include "folder_tool/rules/pattern_verdict.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using folder_tool::TPatternClock;
using folder_tool::TPatternVerdict;

const std::wstring kTarget = L"D:\\work";
const TPatternClock kClock = {2027, 1, 2, 3, 4, 5};

// A target with one folder below it, "old"; nothing else exists.
folder_tool::TPathKind PathKind(const std::wstring& path) {
    static const std::set<std::wstring> folders = {kTarget, kTarget + L"\\old"};
    return folders.count(path) > 0 ? folder_tool::TPathKind::Folder : folder_tool::TPathKind::Missing;
}

struct Case {
    const wchar_t* text;
    bool acceptable;
    const wchar_t* reason;
    const wchar_t* preview;
};

template <typename Judge, size_t N>
void ExpectVerdicts(Judge judge, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        const TPatternVerdict verdict = judge(kTarget, c.text, kClock, PathKind);
        const std::string text = testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(verdict.Verdict.Acceptable, c.acceptable) << text;
        EXPECT_EQ(verdict.Verdict.Reason, c.reason) << text;
        EXPECT_EQ(folder_tool::PatternPreviewText(verdict), c.preview) << text;
    }
}

TEST(PatternVerdict, SingleNameJudgesEveryNameItStandsFor) {
    const Case cases[] = {
        {L"plain", true, L"", L""},
        {L"old", false, L"同じ名前のフォルダーがあります", L""},
        {L"new{1..3}", true, L"", L"3 個のフォルダーを作成します: new1 … new3"},
        {L"{{x}}", true, L"", L"1 個のフォルダーを作成します: {x}"},
        {L"{date}", true, L"", L"1 個のフォルダーを作成します: 2027-01-02"},
        {L"{new,old,older}", false, L"old: 同じ名前のフォルダーがあります",
         L"3 個のフォルダーを作成します: new … older"},
        {L"a{1..2}:", false, L"a1:: 次の文字は使えません: :", L"2 個のフォルダーを作成します: a1: … a2:"},
        {L"{x}", false, L"{x} はパターンではありません (文字の { は {{ と書きます)", L""},
        {L"{1..10001}", false, L"パターンから一度に作れるフォルダーは 10000 個までです", L""},
    };
    ExpectVerdicts(folder_tool::JudgeSinglePattern, cases);
    const TPatternVerdict missing = folder_tool::JudgeSinglePattern(L"D:\\gone", L"a{1..2}", kClock, PathKind);
    EXPECT_EQ(missing.Verdict.Reason, L"作成先のフォルダーがありません");
    EXPECT_EQ(missing.Count, 2u);
}

TEST(PatternVerdict, ListNamesItsFirstBadLineAndCapsTheWhole) {
    const Case cases[] = {
        {L"a\r\nb", true, L"", L""},
        {L"a\r\n{b,c}\\{1..2}", true, L"", L"5 個のフォルダーを作成します: a … c\\2"},
        {L"x\r\n{new,old}", false, L"2 行目: old: 同じ名前のフォルダーがあります",
         L"3 個のフォルダーを作成します: x … old"},
        {L"old\r\n{1..2}", false, L"1 行目: 同じ名前のフォルダーがあります", L"3 個のフォルダーを作成します: old … 2"},
        {L"{1..2}\r\n\r\nz", false, L"2 行目: 空の行です", L"4 個のフォルダーを作成します: 1 … z"},
        {L"a\r\n{x}\r\n{1..3}", false, L"2 行目: {x} はパターンではありません (文字の { は {{ と書きます)", L""},
        {L"{1..5000}\r\n{1..5000}", true, L"", L"10000 個のフォルダーを作成します: 1 … 5000"},
        {L"{1..5000}\r\n{1..5000}\r\nz", false, L"パターンから一度に作れるフォルダーは 10000 個までです", L""},
    };
    ExpectVerdicts(folder_tool::JudgePatternList, cases);
}

TEST(PatternVerdict, ExpandsWhatOkMakes) {
    EXPECT_EQ(folder_tool::ExpandedNames(L"a{1..2}\r\n{date}\nb}}", kClock), L"a1\r\na2\r\n2027-01-02\r\nb}\r\n");
    const struct {
        const wchar_t* text;
        const wchar_t* name;
        const wchar_t* reason;
    } cases[] = {
        {L"{date} report", L"2027-01-02 report", L""},
        {L"plain", L"plain", L""},
        {L"{1..2}", L"", L"選択した項目を入れるフォルダーは 1 つです (パターンが 1 つの名前になりません)"},
        {L"{x", L"", L"{ を閉じる } がありません (文字の { は {{ と書きます)"},
    };
    for (const auto& c : cases) {
        const folder_tool::TOnePatternName one = folder_tool::OnePatternName(c.text, kClock);
        EXPECT_EQ(one.Name, c.name);
        EXPECT_EQ(one.Reason, c.reason);
    }
}

}  // namespace

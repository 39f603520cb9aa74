#include "folder_tool/rules/name_list_judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using folder_tool::JudgeNameList;
using folder_tool::TNameListJudge;
using folder_tool::TNameVerdict;

const std::wstring kTarget = L"D:\\work";

using folder_tool::TPathKind;

// Folders and files on a disk of its own, and the paths asked about.
class FakeDisk {
public:
    FakeDisk() : folders_{kTarget, kTarget + L"\\old", kTarget + L"\\old\\c"} {}

    folder_tool::PathKindFn Exists() {
        return [this](const std::wstring& path) {
            asked_.push_back(path);
            if (folders_.count(path) > 0) return TPathKind::Folder;
            return files_.count(path) > 0 ? TPathKind::File : TPathKind::Missing;
        };
    }
    // The paths asked about since the last call.
    std::vector<std::wstring> TakeAsked() { return std::exchange(asked_, {}); }
    void Add(const std::wstring& below) { folders_.insert(kTarget + L"\\" + below); }
    void Remove(const std::wstring& below) {
        folders_.erase(kTarget + L"\\" + below);
        files_.erase(kTarget + L"\\" + below);
    }
    void AddFile(const std::wstring& below) { files_.insert(kTarget + L"\\" + below); }

private:
    std::set<std::wstring> folders_;
    std::set<std::wstring> files_;
    std::vector<std::wstring> asked_;
};

void ExpectSameVerdict(const TNameVerdict& kept, const TNameVerdict& fresh, const std::wstring& text) {
    EXPECT_EQ(kept.Acceptable, fresh.Acceptable) << testing::PrintToString(text);
    EXPECT_EQ(kept.Reason, fresh.Reason) << testing::PrintToString(text);
}

// "new 0" to "new <count - 1>", each ended by a line break.
std::wstring NumberedLines(int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i) text += L"new " + std::to_wstring(i) + L"\r\n";
    return text;
}

TEST(NameListJudge, EachEditGivesTheWholeVerdict) {
    // One text after another, as edits of the list would give them.
    const wchar_t* const texts[] = {
        L"",          L"a",        L"a\r\n",         L"a\r\nb\r\n",       L"a\r\n\r\nb",
        L"\r\na",     L"a\r\nb",   L"a\r\nb\r\nold", L"a\r\nold:\r\n",    L"a\r\nold\r\nb?",
        L"a\rb\n\\c", L"a\r\n   ", L"a\r\n   x",     L"old\\c\r\nold\\d", L"old\\d\r\nold",
        L"x\r\n\r\n", L"x\r\n\r",  L"x\r\n\n",       L"x\r\r\n",          L"\r\n\r\n",
        L"",
    };
    FakeDisk disk;
    TNameListJudge judge;
    for (const wchar_t* text : texts) {
        ExpectSameVerdict(judge.Judge(kTarget, text, disk.Exists()), JudgeNameList(kTarget, text, disk.Exists()), text);
    }
    const std::wstring missing = L"D:\\gone";
    for (const wchar_t* text : {L"a", L"old", L""}) {
        ExpectSameVerdict(judge.Judge(missing, text, disk.Exists()), JudgeNameList(missing, text, disk.Exists()), text);
    }
}

// Random edits of random lists, with folders made and removed on disk now
// and then (and the judge told so): the verdict is always the whole one,
// whether the judge is given the edited text or the edit alone.
TEST(NameListJudge, RandomEditsAndDiskChangesNeverChangeAVerdict) {
    const std::wstring alphabet = L"abol\r\n\r\n \\.:?";
    const wchar_t* const folders[] = {L"a", L"b", L"ab", L"old\\a", L"o"};
    uint32_t seed = 17;
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    FakeDisk disk;
    TNameListJudge judge;
    std::wstring text;
    const auto edit = [&](const classlib::TTextEdit& made) {
        text.replace(made.Start, made.Removed, made.Inserted);
        const TNameVerdict kept = next(2) == 0 ? judge.Judge(kTarget, text, disk.Exists())
                                               : judge.JudgeEdit(kTarget, made, disk.Exists()).value();
        ExpectSameVerdict(kept, JudgeNameList(kTarget, text, disk.Exists()), text);
    };
    for (int step = 0; step < 8000; ++step) {
        if (next(10) == 0) {
            const std::wstring folder = folders[next(std::size(folders))];
            switch (next(3)) {
                case 0: disk.Add(folder); break;
                case 1: disk.AddFile(folder); break;
                default: disk.Remove(folder); break;
            }
            judge.Forget();
        }
        // One edit: a stretch of the text replaced by a few characters.
        const size_t at = next(static_cast<uint32_t>(text.size() + 1));
        const size_t removed = std::min<size_t>(next(4), text.size() - at);
        std::wstring inserted;
        for (uint32_t n = next(4); n > 0; --n) inserted += alphabet[next(static_cast<uint32_t>(alphabet.size()))];
        edit({at, removed, inserted});
        if (text.size() > 60) edit({0, 30, {}});
    }
}

TEST(NameListJudge, AnEditLooksUpOnlyTheLinesItChanged) {
    const std::wstring t = kTarget + L"\\";
    const struct {
        const char* edit;
        const wchar_t* from;  // replaced where it first stands in the text
        const wchar_t* to;
        bool acceptable;
        std::vector<std::wstring> asked;
    } edits[] = {
        {"a letter at the end", L"new 9999\r\n", L"new 9999\r\nx", true, {kTarget, t + L"x"}},
        {"a letter in the middle", L"new 5000\r\n", L"new 5000y\r\n", true, {kTarget, t + L"new 5000y"}},
        {"a line broken in two", L"new 5000y", L"new\r\n 5000y", true, {kTarget, t + L"new", t + L" 5000y"}},
        {"a line removed", L"new\r\n", L"", true, {kTarget}},
        {"a letter at the start", L"new 0", L"znew 0", true, {kTarget, t + L"znew 0"}},
        {"an empty line at the start", L"znew 0", L"\r\nznew 0", false, {kTarget}},
        {"the empty line joined again", L"\r\nznew 0", L"znew 0", true, {kTarget}},
        {"nothing changed", L"", L"", true, {kTarget}},
    };
    // Given the whole text after each edit, or only the edit.
    for (const bool wholeText : {true, false}) {
        SCOPED_TRACE(wholeText ? "whole text" : "edit alone");
        FakeDisk disk;
        TNameListJudge judge;
        std::wstring text = NumberedLines(10000);
        EXPECT_TRUE(judge.Judge(kTarget, text, disk.Exists()).Acceptable);
        EXPECT_EQ(disk.TakeAsked().size(), 10001u);  // the target and every line
        for (const auto& edit : edits) {
            SCOPED_TRACE(edit.edit);
            const classlib::TTextEdit made{text.find(edit.from), std::wstring_view(edit.from).size(), edit.to};
            text.replace(made.Start, made.Removed, made.Inserted);
            const TNameVerdict verdict = wholeText ? judge.Judge(kTarget, text, disk.Exists())
                                                   : judge.JudgeEdit(kTarget, made, disk.Exists()).value();
            EXPECT_EQ(verdict.Acceptable, edit.acceptable);
            EXPECT_EQ(disk.TakeAsked(), edit.asked);
        }
    }
}

TEST(NameListJudge, AnEditBeyondTheTextJudgedLastIsRefused) {
    FakeDisk disk;
    TNameListJudge judge;
    judge.Judge(kTarget, L"ab\r\nc", disk.Exists());
    for (const classlib::TTextEdit& edit : {classlib::TTextEdit{6, 0, L"x"}, classlib::TTextEdit{4, 2, {}}}) {
        EXPECT_FALSE(judge.JudgeEdit(kTarget, edit, disk.Exists()).has_value()) << edit.Start;
    }
    const std::optional<TNameVerdict> verdict = judge.JudgeEdit(kTarget, {5, 0, L"d"}, disk.Exists());
    EXPECT_TRUE(verdict.has_value() && verdict->Acceptable);
}

TEST(NameListJudge, AnswersFromTheDiskGoWithForgetAndWithANewTarget) {
    FakeDisk disk;
    TNameListJudge judge;
    EXPECT_TRUE(judge.Judge(kTarget, L"a\r\nb", disk.Exists()).Acceptable);
    disk.Add(L"b");
    judge.Forget();
    EXPECT_EQ(judge.Judge(kTarget, L"a\r\nb", disk.Exists()).Reason, L"2 行目: 同じ名前のフォルダーがあります");
    disk.Remove(L"b");
    judge.Forget();
    EXPECT_TRUE(judge.Judge(kTarget, L"a\r\nb", disk.Exists()).Acceptable);
    disk.TakeAsked();

    // The same lines below another target are asked about again.
    const std::wstring other = kTarget + L"\\old";
    EXPECT_EQ(judge.Judge(other, L"a\r\nc", disk.Exists()).Reason, L"2 行目: 同じ名前のフォルダーがあります");
    EXPECT_EQ(disk.TakeAsked(), (std::vector<std::wstring>{other, other + L"\\a", other + L"\\c"}));
}

TEST(NameListJudge, ANestedLineIsKeptOnlyWhileItsFirstLevelIsMissing) {
    // What lies deeper than the target's own folders is not watched: only a
    // first level that does not exist answers for the levels below it.
    FakeDisk disk;
    TNameListJudge judge;
    const std::wstring t = kTarget + L"\\";
    EXPECT_TRUE(judge.Judge(kTarget, L"new\\a\r\nold\\a\r\n", disk.Exists()).Acceptable);
    EXPECT_EQ(disk.TakeAsked(),
              (std::vector<std::wstring>{kTarget, t + L"new\\a", t + L"new", t + L"old\\a", t + L"old"}));
    EXPECT_EQ(judge.Judge(kTarget, L"new\\a\r\nold\\a\r\nold\\c", disk.Exists()).Reason,
              L"3 行目: 同じ名前のフォルダーがあります");
    EXPECT_EQ(disk.TakeAsked(), (std::vector<std::wstring>{kTarget, t + L"old\\a", t + L"old", t + L"old\\c"}));
}

TEST(NameListJudge, ALineBelowAFileIsKeptUntilTheTargetChanges) {
    FakeDisk disk;
    disk.AddFile(L"memo");
    TNameListJudge judge;
    const std::wstring t = kTarget + L"\\";
    EXPECT_EQ(judge.Judge(kTarget, L"memo\\a\r\nb", disk.Exists()).Reason, L"1 行目: 同じ名前のファイルがあります");
    EXPECT_EQ(disk.TakeAsked(), (std::vector<std::wstring>{kTarget, t + L"memo\\a", t + L"memo"}));
    EXPECT_EQ(judge.Judge(kTarget, L"memo\\a\r\nbc", disk.Exists()).Reason, L"1 行目: 同じ名前のファイルがあります");
    EXPECT_EQ(disk.TakeAsked(), std::vector<std::wstring>{kTarget});
    // The file gone, a folder in its place: told by the watch on the target.
    disk.Remove(L"memo");
    disk.Add(L"memo");
    judge.Forget();
    EXPECT_TRUE(judge.Judge(kTarget, L"memo\\a\r\nbc", disk.Exists()).Acceptable);
}

TEST(NameListJudge, LinesThatClimbOutOfTheTargetAreAskedAboutEveryTime) {
    FakeDisk disk;
    TNameListJudge judge;
    const std::wstring outside = L"..\\x\r\na\\..\\..\\y\r\n. .\\w\r\n";
    const std::wstring inside = L"a..\r\n...b\r\n.a\\b.\r\n";
    EXPECT_TRUE(judge.Judge(kTarget, outside + inside, disk.Exists()).Acceptable);
    disk.TakeAsked();
    EXPECT_TRUE(judge.Judge(kTarget, outside + inside + L"n", disk.Exists()).Acceptable);
    const std::wstring t = kTarget + L"\\";
    EXPECT_EQ(disk.TakeAsked(),
              (std::vector<std::wstring>{kTarget, t + L"..\\x", t + L"a\\..\\..\\y", t + L". .\\w", t + L"n"}));
}

}  // namespace

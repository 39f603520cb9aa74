#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "classlib/system/folder_utils.h"
#include "folder_tool/rules/name_lines.h"
#include "folder_tool/rules/name_verdict.h"
#include "tests/support/scratch_folder.h"

namespace {

using folder_tool::IsNameListAcceptable;
using folder_tool::IsSingleNameAcceptable;

std::vector<std::wstring> LinesOf(std::wstring_view text) {
    std::vector<std::wstring> lines;
    folder_tool::NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);) lines.emplace_back(line);
    return lines;
}

TEST(NameLines, SplitsAtEveryKindOfBreak) {
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"", {}},
        {L"a", {L"a"}},
        {L"a\r\n", {L"a"}},
        {L"a\r\n\r\n", {L"a", L""}},
        {L"\r\n", {L""}},
        {L"a\r\nb", {L"a", L"b"}},
        {L"a\r\n\r\nb", {L"a", L"", L"b"}},
        {L"\r\na", {L"", L"a"}},
        {L"a\rb\nc", {L"a", L"b", L"c"}},
        {L"a\r", {L"a"}},
        {L"a\n\n", {L"a", L""}},
        {L"a\n\rb", {L"a", L"", L"b"}},
        {L"a\r\r\nb", {L"a", L"", L"b"}},
        // A long line stays one name however the control wraps it.
        {L"a very long name that a narrow list would wrap", {L"a very long name that a narrow list would wrap"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(c.text), c.lines) << testing::PrintToString(std::wstring(c.text));
    }
}

class OkRules : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(classlib::CreateDir(target() + L"\\old")); }
    const std::wstring& target() const { return scratch_.Path(); }
    std::wstring missing() const { return target() + L"\\missing"; }

    test_support::ScratchFolder scratch_;
    folder_tool::PathKindFn exists_ = classlib::PathKindOf;
};

TEST_F(OkRules, SingleName) {
    const struct {
        const wchar_t* name;
        bool acceptable;
    } cases[] = {
        {L"", false},          {L"new", true},  {L"old", false}, {L"old\\", false}, {L"olde", true},
        {L"old\\child", true}, {L"a|b", false}, {L"   ", false}, {L"a\"b", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSingleNameAcceptable(target(), c.name, exists_), c.acceptable)
            << testing::PrintToString(std::wstring(c.name));
        EXPECT_FALSE(IsSingleNameAcceptable(missing(), c.name, exists_));
    }
    // The target is taken as typed: a trailing backslash gives a doubled one
    // in the composed path, which the file system accepts.
    EXPECT_FALSE(IsSingleNameAcceptable(target() + L"\\", L"old", exists_));
    EXPECT_TRUE(IsSingleNameAcceptable(target() + L"\\", L"new", exists_));
}

TEST_F(OkRules, NameList) {
    const struct {
        const wchar_t* text;
        bool acceptable;
    } cases[] = {
        {L"", true},
        {L"a\r\nb", true},
        {L"a\r\nb\r\n", true},
        {L"a\r\n\r\nb", false},
        {L"a\r\nb\r\n\r\n", false},
        {L"\r\n", false},
        {L"a\r\nold", false},
        {L"old\\x\r\na\\b\\c", true},
        {L"a\r\nb:c", false},
        {L"a\r\n\\b", false},
        {L"a\r\n\u3000", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNameListAcceptable(target(), c.text, exists_), c.acceptable)
            << testing::PrintToString(std::wstring(c.text));
        EXPECT_FALSE(IsNameListAcceptable(missing(), c.text, exists_));
    }
}

TEST_F(OkRules, TenThousandLines) {
    std::wstring text;
    for (int i = 0; i < 10000; ++i) text += L"name" + std::to_wstring(i) + L"\r\n";
    int lookups = 0;
    const folder_tool::PathKindFn counting = [&lookups](const std::wstring& path) {
        ++lookups;
        return classlib::PathKindOf(path);
    };
    EXPECT_TRUE(IsNameListAcceptable(target(), text, counting));
    EXPECT_EQ(lookups, 10001);  // one pass: the target, then each line once

    lookups = 0;
    EXPECT_FALSE(IsNameListAcceptable(target(), L"old\r\n" + text, counting));
    EXPECT_EQ(lookups, 2);  // stops at the first bad line
}

}  // namespace

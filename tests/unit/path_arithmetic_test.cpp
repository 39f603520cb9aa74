#include "classlib/text/path_arithmetic.h"

#include <gtest/gtest.h>

namespace {

TEST(ParentFolder, TheFolderThatHoldsItAndNoneForARoot) {
    const struct {
        const wchar_t* folder;
        const wchar_t* parent;
    } cases[] = {
        {L"D:\\work\\2024", L"D:\\work"},
        {L"D:\\work\\2024\\", L"D:\\work"},
        {L"D:\\work", L"D:\\"},
        {L"D:\\", L""},
        {L"D:", L""},
        {L"\\\\server\\share\\work", L"\\\\server\\share"},
        {L"\\\\server\\share", L""},
        {L"\\\\?\\D:\\work", L"\\\\?\\D:\\"},
        {L"\\\\?\\D:\\", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classlib::ParentFolder(c.folder), c.parent) << testing::PrintToString(std::wstring(c.folder));
    }
}

TEST(NameDirectlyIn, OnlyAFolderRightBelowTheTarget) {
    const struct {
        const wchar_t* target;
        const wchar_t* path;
        const wchar_t* name;
    } cases[] = {
        {L"D:\\work", L"D:\\work\\a", L"a"},   {L"D:\\work\\", L"D:\\work\\a", L"a"},  {L"D:\\", L"D:\\a", L"a"},
        {L"D:\\work", L"D:\\work\\a\\b", L""}, {L"D:\\work", L"D:\\workshop", L""},    {L"D:\\work", L"D:\\work", L""},
        {L"D:\\work", L"D:\\other\\a", L""},   {L"D:\\work", L"D:\\work\\..\\a", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classlib::NameDirectlyIn(c.target, c.path), c.name) << testing::PrintToString(std::wstring(c.path));
    }
}

}  // namespace

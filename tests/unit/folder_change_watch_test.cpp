#include "classlib/system/folder_change_watch.h"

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

}  // namespace

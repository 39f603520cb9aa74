#include "folder_tool/actions/target_folders.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "classlib/system/folder_utils.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

// The list of what lies in the target answers as the disk does, whatever the
// case, the levels, a file in a folder's place or a path that climbs.
TEST(TargetFolders, AnswersAsTheDiskDoes) {
    const test_support::ScratchFolder scratch;
    const std::wstring target = scratch.Path();
    ASSERT_TRUE(classlib::ForceDirectories(target + L"\\Old\\deep"));
    ASSERT_TRUE(test_support::WriteFileBytes(target + L"\\file", "x"));
    const folder_tool::TTargetFolders folders(target);
    for (const wchar_t* name : {L"Old", L"old", L"OLD\\deep", L"old\\none", L"new", L"new\\deep", L"file", L"file\\x",
                                L"new\\..", L"old.", L"old ", L"new\\..\\old", L"新しい"}) {
        const std::wstring path = target + L"\\" + name;
        EXPECT_EQ(folders.KindOf(path), classlib::PathKindOf(path)) << testing::PrintToString(path);
    }
    EXPECT_EQ(folders.KindOf(target), classlib::TPathKind::Folder);
    EXPECT_EQ(folder_tool::TTargetFolders(target + L"\\gone").KindOf(target + L"\\gone\\x"),
              classlib::TPathKind::Missing);
}

}  // namespace

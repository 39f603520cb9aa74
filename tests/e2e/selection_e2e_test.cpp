// The command on selected items as Explorer runs it: setup's keys, COM
// starting ZOLT.exe as the local server of the class, the selection dropped
// on it as a data object, and what OK leaves on disk.
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/system/com_object.h"
#include "classlib/system/com_ptr.h"
#include "product/class_ids.h"
#include "tests/support/data_object.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/selection_command.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_window.h"

namespace {

using namespace test_support;
using classlib::ComPtr;

constexpr DWORD kTimeoutMs = 15000;
const char kFolderMark[] = "(folder)";

// Each file and folder below `root` by its path inside it: a file's bytes,
// or kFolderMark for a folder.
void ReadTree(const std::wstring& root, const std::wstring& below, std::map<std::wstring, std::string>& tree) {
    WIN32_FIND_DATAW data;
    const classlib::UniqueFindHandle find(::FindFirstFileW((root + L"\\" + below + L"*").c_str(), &data));
    if (!find) return;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = below + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            tree[path] = kFolderMark;
            ReadTree(root, path + L"\\", tree);
        } else {
            tree[path] = ReadFileBytes(root + L"\\" + path).value_or("(unreadable)");
        }
    } while (::FindNextFileW(find.get(), &data));
}

std::map<std::wstring, std::string> Tree(const std::wstring& root) {
    std::map<std::wstring, std::string> tree;
    ReadTree(root, L"", tree);
    return tree;
}

// The tree after the items named in `moved` went into `folder`.
std::map<std::wstring, std::string> Moved(const std::map<std::wstring, std::string>& before,
                                          const std::vector<std::wstring>& moved, const std::wstring& folder) {
    std::map<std::wstring, std::string> after;
    after[folder] = kFolderMark;
    for (const auto& [path, content] : before) {
        const std::wstring first = path.substr(0, path.find(L'\\'));
        const bool goes = std::find(moved.begin(), moved.end(), first) != moved.end();
        after[goes ? folder + L"\\" + path : path] = content;
    }
    return after;
}

class SelectionCommand : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(apartment_.Joined());
        ASSERT_TRUE(registered_.Written());
        parent_ = scratch_.Path() + L"\\選択 テスト";
        ASSERT_TRUE(::CreateDirectoryW(parent_.c_str(), nullptr));
        // Bystanders that no test selects.
        ASSERT_TRUE(WriteFileBytes(In(L"残る.txt"), "stays"));
        ASSERT_TRUE(::CreateDirectoryW(In(L"残る フォルダー").c_str(), nullptr));
    }

    std::wstring In(const std::wstring& name) const { return parent_ + L"\\" + name; }

    // `count` items in the parent, files and folders (each folder with a
    // file inside), names with spaces and Japanese; their names.
    std::vector<std::wstring> MakeItems(int count) const {
        std::vector<std::wstring> names;
        for (int i = 0; i < count; ++i) {
            const std::string content = "item " + std::to_string(i);
            if (i % 3 == 1) {
                names.push_back(L"フォルダー " + std::to_wstring(i));
                EXPECT_TRUE(::CreateDirectoryW(In(names.back()).c_str(), nullptr));
                EXPECT_TRUE(WriteFileBytes(In(names.back() + L"\\中身 の.txt"), content));
            } else {
                names.push_back(L"ファイル " + std::to_wstring(i) + L" メモ.txt");
                EXPECT_TRUE(WriteFileBytes(In(names.back()), content));
            }
        }
        return names;
    }

    std::vector<std::wstring> Paths(const std::vector<std::wstring>& names) const {
        std::vector<std::wstring> paths;
        for (const std::wstring& name : names) paths.push_back(In(name));
        return paths;
    }

    // The window that the drop opened, once it waits for the user; the
    // program is killed at the end of the test if it is still running.
    ZoltWindow WaitForZolt() {
        zolt_.reset();
        if (std::optional<Process> started = WaitForTheOneZolt(kTimeoutMs)) zolt_.emplace(std::move(*started));
        return zolt_ ? ZoltWindowOf(WaitForReadyWindow(*zolt_)) : ZoltWindow{};
    }

    std::optional<DWORD> WaitForExit() {
        PumpMessagesUntil([&] { return zolt_->WaitForExit(0).has_value(); }, kTimeoutMs);
        return zolt_->WaitForExit(0);
    }

    static void Type(const ZoltWindow& zolt, const std::wstring& name) {
        ::SendMessageW(zolt.name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }

    // Drops `count` new items, names the folder and presses Enter: every
    // item and nothing else goes into the new folder.
    void MoveNewItems(int count, const std::wstring& summary) {
        const std::vector<std::wstring> names = MakeItems(count);
        const auto before = Tree(parent_);
        DropOnSelectionClass(Paths(names));
        const ZoltWindow zolt = WaitForZolt();
        ASSERT_NE(zolt.name, nullptr);
        EXPECT_EQ(WindowText(zolt.path), parent_);
        EXPECT_EQ(WindowText(zolt.items), summary);

        Type(zolt, L"まとめ 2024");
        ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
        EXPECT_EQ(Tree(parent_), Moved(before, names, L"まとめ 2024"));
    }

    classlib::ComApartment apartment_;
    RegisteredSetup registered_;
    ScratchFolder scratch_;
    std::wstring parent_;
    std::optional<Process> zolt_;
};

TEST_F(SelectionCommand, OneItemGoesIntoTheNewFolder) { MoveNewItems(1, L"ファイル 0 メモ.txt を移動します"); }

TEST_F(SelectionCommand, ThreeItemsGoIntoTheNewFolder) { MoveNewItems(3, L"3 個の項目を移動します"); }

TEST_F(SelectionCommand, AThousandItemsReachOneWindowAndGoIntoTheNewFolder) {
    MoveNewItems(1000, L"1000 個の項目を移動します");
}

TEST_F(SelectionCommand, TheShellsItemIdListServesWhereThereIsNoFileList) {
    const std::vector<std::wstring> names = MakeItems(2);
    const auto before = Tree(parent_);
    DropOnSelectionClass(Paths(names), ItemsDataObject::kIdList);
    const ZoltWindow zolt = WaitForZolt();
    ASSERT_NE(zolt.name, nullptr);
    EXPECT_EQ(WindowText(zolt.path), parent_);
    EXPECT_EQ(WindowText(zolt.items), L"2 個の項目を移動します");

    Type(zolt, L"新しい");
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(Tree(parent_), Moved(before, names, L"新しい"));
}

TEST_F(SelectionCommand, AFileHeldOpenStaysAndIsNamedInOneBoxWhileTheOthersMove) {
    const std::vector<std::wstring> names = MakeItems(4);
    const auto before = Tree(parent_);
    classlib::UniqueFile held = HoldExclusively(In(names[2]));
    ASSERT_TRUE(held);
    DropOnSelectionClass(Paths(names));
    const ZoltWindow zolt = WaitForZolt();
    ASSERT_NE(zolt.name, nullptr);

    Type(zolt, L"まとめ");
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);
    const HWND box = WaitForMessageBox(zolt_->Id(), kTimeoutMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), In(names[2]) + L"\r\n移動できません。");
    DismissMessageBox(box);
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));

    held.reset();  // so that its bytes can be read
    EXPECT_EQ(Tree(parent_), Moved(before, {names[0], names[1], names[3]}, L"まとめ"));
}

TEST_F(SelectionCommand, ASelectedFoldersNameKeepsOkDisabled) {
    const std::vector<std::wstring> names = MakeItems(2);  // a file, then a folder
    const auto before = Tree(parent_);
    DropOnSelectionClass(Paths(names));
    const ZoltWindow zolt = WaitForZolt();
    ASSERT_NE(zolt.name, nullptr);
    const HWND ok = zolt.Button(L"OK[ENTER]");
    ASSERT_NE(ok, nullptr);

    Type(zolt, L"まとめ");
    EXPECT_TRUE(::IsWindowEnabled(ok));
    Type(zolt, names[1]);
    EXPECT_FALSE(::IsWindowEnabled(ok));
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(zolt.top, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(Tree(parent_), before);
}

TEST_F(SelectionCommand, ItemsFromTwoFoldersMoveNothing) {
    const std::vector<std::wstring> names = MakeItems(1);
    const std::wstring other = scratch_.Path() + L"\\ほか";
    ASSERT_TRUE(::CreateDirectoryW(other.c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(other + L"\\b.txt", "b"));
    const auto before = Tree(scratch_.Path());
    DropOnSelectionClass({In(names[0]), other + L"\\b.txt"});
    const ZoltWindow zolt = WaitForZolt();
    ASSERT_NE(zolt.name, nullptr);
    EXPECT_EQ(WindowText(zolt.path), parent_);
    const HWND ok = zolt.Button(L"OK[ENTER]");
    ASSERT_NE(ok, nullptr);

    Type(zolt, L"まとめ");
    EXPECT_FALSE(::IsWindowEnabled(ok));
    // A click that reaches the disabled button, then the close: in this order.
    ::PostMessageW(zolt.top, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    ::PostMessageW(zolt.top, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(Tree(scratch_.Path()), before);
}

// Started by COM, a program that gets no drop ends by itself and shows nothing.
TEST_F(SelectionCommand, AStartByComWithoutADropEndsUnseen) {
    Process alone = StartProgram(kZoltExe, L"-Embedding");
    bool shown = false;
    PumpMessagesUntil(
        [&] {
            shown = shown || FindTopWindow(alone.Id(), nullptr) != nullptr;
            return alone.WaitForExit(0).has_value();
        },
        kTimeoutMs);
    EXPECT_EQ(alone.WaitForExit(0), std::optional<DWORD>(0));
    EXPECT_FALSE(shown);

    // Made by a client that enters and leaves but never drops.
    ComPtr<IDropTarget> target;
    ASSERT_EQ(::CoCreateInstance(product::kSelectionClassId, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(target.put())),
              S_OK);
    const std::vector<DWORD> ids = ZoltProcesses();
    ASSERT_EQ(ids.size(), 1u);
    Process served(ids[0]);
    const ComPtr<ItemsDataObject> data =
        classlib::MakeComObject<ItemsDataObject>(Paths(MakeItems(1)), ItemsDataObject::kFileList);
    ASSERT_TRUE(data);
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->DragEnter(data.get(), MK_LBUTTON, {0, 0}, &effect), S_OK);
    EXPECT_EQ(target->DragLeave(), S_OK);
    target.reset();
    PumpMessagesUntil(
        [&] {
            shown = shown || FindTopWindow(served.Id(), nullptr) != nullptr;
            return served.WaitForExit(0).has_value();
        },
        kTimeoutMs);
    EXPECT_EQ(served.WaitForExit(0), std::optional<DWORD>(0));
    EXPECT_FALSE(shown);
}

// A malformed or empty block of either format: Drop answers an error, and
// the server ends without a window.
TEST_F(SelectionCommand, AMalformedOrEmptyDropAnswersAnErrorAndOpensNoWindow) {
    const std::vector<std::wstring> paths = Paths(MakeItems(2));
    std::vector<BYTE> farNames = FileListBytes(paths);
    const UINT pastTheEnd = 0x7FFFFFF0;
    std::memcpy(farNames.data(), &pastTheEnd, sizeof(pastTheEnd));
    std::vector<BYTE> folderAtLastByte = IdListBytes(paths);
    const auto last = static_cast<UINT>(folderAtLastByte.size() - 1);
    std::memcpy(folderAtLastByte.data() + sizeof(UINT), &last, sizeof(last));
    const std::pair<ItemsDataObject::Formats, std::vector<BYTE>> drops[] = {
        {ItemsDataObject::kFileList, farNames},
        {ItemsDataObject::kFileList, FileListBytes({})},
        {ItemsDataObject::kIdList, folderAtLastByte},
    };
    for (const auto& [format, bytes] : drops) {
        SCOPED_TRACE(bytes.size());
        const ComPtr<ItemsDataObject> data = classlib::MakeComObject<ItemsDataObject>(format, bytes);
        ASSERT_TRUE(data);
        std::optional<Process> served;
        EXPECT_TRUE(FAILED(DropDataOnSelectionClass(*data.get(), &served)));
        ASSERT_TRUE(served);
        bool shown = false;
        PumpMessagesUntil(
            [&] {
                shown = shown || FindTopWindow(served->Id(), nullptr) != nullptr;
                return served->WaitForExit(0).has_value();
            },
            kTimeoutMs);
        EXPECT_EQ(served->WaitForExit(0), std::optional<DWORD>(0));
        EXPECT_FALSE(shown);
    }
}

// One item handed over three times, once in other case: it moves, and no
// box names it as left behind.
TEST_F(SelectionCommand, TheSameItemHandedOverAgainMovesOnce) {
    ASSERT_TRUE(WriteFileBytes(In(L"a.txt"), "a"));
    const auto before = Tree(parent_);
    DropOnSelectionClass({In(L"a.txt"), In(L"a.txt"), In(L"A.TXT")});
    const ZoltWindow zolt = WaitForZolt();
    ASSERT_NE(zolt.name, nullptr);
    EXPECT_EQ(WindowText(zolt.items), L"a.txt を移動します");

    Type(zolt, L"まとめ");
    ::PostMessageW(zolt.name, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(Tree(parent_), Moved(before, {L"a.txt"}, L"まとめ"));
}

}  // namespace

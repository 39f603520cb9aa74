// The main window opened on items selected in Explorer: their folder, what
// moves, the names it refuses, and OK moving the items into the new folder.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/rules/program_start.h"
#include "folder_tool/window/main_form.h"
#include "tests/support/drop_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::DirectoryExists;
using folder_tool::TMainForm;
using test_support::ScratchFolder;

const wchar_t kSelectedName[] = L"選択した項目と同じ名前は使えません";

void Paste(classlib::TWinControl* control, const std::wstring& text) {
    ::SendMessageW(control->Handle(), EM_SETSEL, 0, -1);
    ::SendMessageW(control->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring ShownReason(const TMainForm& form) {
    const HWND balloon = form.BalloonReason.Handle();
    if (balloon == nullptr || !::IsWindowVisible(balloon)) return L"";
    return form.BalloonReason.Text();
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A scratch folder holding the folder "資料 A" (with a file inside), the
// file "メモ 1.txt" and the folder "old", which is never selected.
class SelectionWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT window tests", false)); }

    void SetUp() override {
        ASSERT_TRUE(::CreateDirectoryW(In(L"資料 A").c_str(), nullptr));
        ASSERT_TRUE(test_support::WriteFileBytes(In(L"資料 A\\inside.txt"), "inside"));
        ASSERT_TRUE(test_support::WriteFileBytes(In(L"メモ 1.txt"), "memo"));
        ASSERT_TRUE(::CreateDirectoryW(In(L"old").c_str(), nullptr));
    }

    std::wstring In(const std::wstring& name) const { return scratch_.Path() + L"\\" + name; }

    // Opens the window the way the program does after a drop of `items`.
    TMainForm& Open(const std::vector<std::wstring>& items) {
        form_.reset(classlib::CreateForm<TMainForm>(nullptr, folder_tool::TProgramStart{true, {}, items}));
        form_->Show();
        ::SetForegroundWindow(form_->Handle());
        classlib::Application().ProcessMessages();
        return *form_;
    }

    bool WindowShown() const { return ::IsWindowVisible(form_->Handle()) != FALSE; }

    ScratchFolder scratch_;  // declared first so that it goes last
    std::unique_ptr<TMainForm> form_;
};

TEST_F(SelectionWindow, OpensOnTheItemsFolderAndSaysWhatMoves) {
    TMainForm& form = Open({In(L"資料 A"), In(L"メモ 1.txt")});
    EXPECT_EQ(form.EntryMode(), folder_tool::emSelectedItems);
    EXPECT_EQ(form.EditPath->Text(), scratch_.Path());
    EXPECT_EQ(form.EditItems->Text(), L"2 個の項目を移動します");
    EXPECT_TRUE(::IsWindowVisible(form.EditItems->Handle()));
    EXPECT_TRUE(::GetWindowLongW(form.EditItems->Handle(), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(form.EditItems->TabStop());
    EXPECT_EQ(::GetFocus(), form.EditDir->Handle());
    EXPECT_FALSE(form.BtnOK->Enabled());
    EXPECT_EQ(ShownReason(form), L"");

    // The line sits under the name field, the buttons whole below it.
    EXPECT_EQ(form.EditItems->Top(), form.EditDir->Top() + form.EditDir->Height());
    EXPECT_EQ(form.PanelBtn->Top(), form.EditItems->Top() + form.EditItems->Height());
    EXPECT_EQ(form.PanelBtn->Top() + form.PanelBtn->Height(), form.ClientSize().cy);

    // One new folder, one name: there is no multiple mode to switch to.
    EXPECT_FALSE(::IsWindowVisible(form.BtnMany->Handle()));
    ::PostMessageW(form.EditDir->Handle(), WM_SYSCHAR, L'm', 0);
    classlib::Application().ProcessMessages();
    EXPECT_EQ(form.EntryMode(), folder_tool::emSelectedItems);
    EXPECT_TRUE(::IsWindowVisible(form.EditDir->Handle()));

    form_.reset();
    EXPECT_EQ(Open({In(L"メモ 1.txt")}).EditItems->Text(), L"メモ 1.txt を移動します");
}

TEST_F(SelectionWindow, ASelectedItemsNameIsRefusedWithItsReason) {
    ASSERT_TRUE(test_support::WriteFileBytes(In(L"メモ 2.txt"), "memo"));
    TMainForm& form = Open({In(L"資料 A"), In(L"メモ 1.txt")});
    struct Step {
        std::wstring name;
        const wchar_t* reason;
        bool okEnabled;
    };
    const Step steps[] = {
        {L"資料 A", kSelectedName, false},
        {L"資料 a\\中", kSelectedName, false},
        {L"メモ 1.txt", kSelectedName, false},
        {L"old", L"同じ名前のフォルダーがあります", false},
        {L"a:b", L"次の文字は使えません: :", false},
        {L"まとめ", L"", true},
        {L"old\\まとめ", L"", true},
        {L"メモ 2.txt\\まとめ", L"同じ名前のファイルがあります", false},  // a file not selected
        {std::wstring(256, L'x'), L"255 文字を超える名前は使えません", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::PrintToString(step.name));
        Paste(form.EditDir, step.name);
        EXPECT_EQ(form.BtnOK->Enabled(), step.okEnabled);
        EXPECT_EQ(ShownReason(form), step.reason);
    }
}

TEST_F(SelectionWindow, OkFollowsTheDiskWhileNothingIsTyped) {
    TMainForm& form = Open({In(L"資料 A"), In(L"メモ 1.txt")});
    Paste(form.EditDir, L"まとめ");
    ASSERT_TRUE(form.BtnOK->Enabled());
    ASSERT_TRUE(::CreateDirectoryW(In(L"まとめ").c_str(), nullptr));
    EXPECT_TRUE(test_support::PumpMessagesUntil([&] { return !form.BtnOK->Enabled(); }));
    ASSERT_TRUE(::RemoveDirectoryW(In(L"まとめ").c_str()));
    EXPECT_TRUE(test_support::PumpMessagesUntil([&] { return form.BtnOK->Enabled(); }));
}

TEST_F(SelectionWindow, ItemsOfTwoFoldersKeepOkDisabledAndMoveNothing) {
    ASSERT_TRUE(::CreateDirectoryW(In(L"old\\y").c_str(), nullptr));
    TMainForm& form = Open({In(L"メモ 1.txt"), In(L"old\\y")});
    const std::wstring apart = L"選択した項目が 1 つのフォルダーにありません";
    EXPECT_EQ(ShownReason(form), apart);  // at once, before anything is typed
    Paste(form.EditDir, L"まとめ");
    EXPECT_FALSE(form.BtnOK->Enabled());
    EXPECT_EQ(ShownReason(form), apart);

    // Even a click that reaches the disabled button moves nothing.
    form.BtnOK->Click();
    EXPECT_TRUE(WindowShown());
    EXPECT_FALSE(DirectoryExists(In(L"まとめ")));
    EXPECT_TRUE(FileExists(In(L"メモ 1.txt")));
    EXPECT_TRUE(DirectoryExists(In(L"old\\y")));
}

TEST_F(SelectionWindow, ADroppedFolderDoesNotChangeWhereTheItemsGo) {
    TMainForm& form = Open({In(L"メモ 1.txt")});
    test_support::PostDrop(form.Handle(), {In(L"old")});
    classlib::Application().ProcessMessages();
    EXPECT_EQ(form.EditPath->Text(), scratch_.Path());
}

TEST_F(SelectionWindow, OkMovesEveryItemIntoTheDeepestNewLevelAndCloses) {
    TMainForm& form = Open({In(L"資料 A"), In(L"メモ 1.txt")});
    Paste(form.EditDir, L"2024\\まとめ");
    ASSERT_TRUE(form.BtnOK->Enabled());
    form.BtnOK->Click();

    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(test_support::ReadFileBytes(In(L"2024\\まとめ\\資料 A\\inside.txt")), "inside");
    EXPECT_EQ(test_support::ReadFileBytes(In(L"2024\\まとめ\\メモ 1.txt")), "memo");
    EXPECT_FALSE(DirectoryExists(In(L"資料 A")));
    EXPECT_FALSE(FileExists(In(L"メモ 1.txt")));
    EXPECT_TRUE(DirectoryExists(In(L"old")));
}

}  // namespace

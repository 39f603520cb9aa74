// The main window with name patterns on: what OK makes, a paste of several
// lines, and the saved lists beside the settings file.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/window/main_form.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_box.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_driver.h"
#include "tests/window/main_window.h"

namespace {

using folder_tool::TMainForm;
using main_window_test::Paste;

// Sorted, so that a comparison needs no order of the file system.
std::vector<std::wstring> SortedSubFolders(const std::wstring& path) {
    std::vector<std::wstring> names = main_window_test::SubFolders(path);
    std::sort(names.begin(), names.end());
    return names;
}

bool PutOnClipboard(const std::wstring& text) {
    if (!::OpenClipboard(nullptr)) return false;
    ::EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool placed = false;
    if (memory != nullptr) {
        std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
        ::GlobalUnlock(memory);
        // The clipboard owns the memory once it has taken it.
        placed = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!placed) ::GlobalFree(memory);
    }
    ::CloseClipboard();
    return placed;
}

// Runs `action` and answers each dialog of this thread that it shows with
// `answer`, from a timer that the dialog's own loop runs.
thread_local std::function<void(HWND)>* answering = nullptr;

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR, DWORD) {
    static HWND answered = nullptr;
    const HWND dialog = test_support::FindTopWindow(::GetCurrentProcessId(), L"#32770");
    if (dialog == nullptr || dialog == answered || answering == nullptr) return;
    answered = dialog;
    (*answering)(dialog);
}

void AnswerDialogsDuring(const std::function<void()>& action, std::function<void(HWND)> answer) {
    answering = &answer;
    {
        const classlib::UniqueThreadTimer timer(::SetTimer(nullptr, 0, 20, AnswerDialog));
        action();
    }
    answering = nullptr;
}

HWND ChildOfClass(HWND parent, const wchar_t* className) {
    for (const HWND child : test_support::ChildWindows(parent))
        if (test_support::ClassNameOf(child) == className) return child;
    return nullptr;
}

class MainWindowPatterns : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT pattern tests", false)); }

    void SetUp() override {
        test_support::RemoveFolderTree(ListsFolder());
        ::DeleteFileW((desktop_util::AppDataDir + L"ZOLT.ini").c_str());
        OpenForm();
    }
    void TearDown() override {
        form_.reset();
        test_support::RemoveFolderTree(ListsFolder());
        ::DeleteFileW((desktop_util::AppDataDir + L"ZOLT.ini").c_str());
    }

    void OpenForm() {
        form_.reset(classlib::CreateForm<TMainForm>(nullptr, folder_tool::TProgramStart{}));
        form_->Show();
        form_->EditPath->SetText(scratch_.Path());
    }

    static std::wstring ListsFolder() { return desktop_util::AppDataDir + L"Lists"; }

    // The names of the saved lists that the options menu offers, in order.
    std::vector<std::wstring> OfferedLists() {
        form_->UpdateListItems();
        std::vector<std::wstring> names;
        bool below = false;
        for (int i = 0; i < form_->PPMenu->Count(); ++i) {
            classlib::TMenuItem* item = form_->PPMenu->Items(i);
            if (below && item->Visible()) names.push_back(item->Caption());
            below = below || item == form_->PPSaveList;
        }
        return names;
    }

    void ChooseList(const std::wstring& name) {
        form_->UpdateListItems();
        for (int i = 0; i < form_->PPMenu->Count(); ++i)
            if (form_->PPMenu->Items(i)->Caption() == name) return form_->PPMenu->Items(i)->Click();
        ADD_FAILURE() << "no list " << testing::PrintToString(name);
    }

    // Saves the list through the dialog, typing `name`; a question whether to
    // replace is answered with `replace`.
    void SaveListAs(const std::wstring& name, int replace = IDYES) {
        AnswerDialogsDuring([&] { form_->PPSaveList->Click(); },
                            [&](HWND dialog) {
                                if (const HWND field = ChildOfClass(dialog, L"Edit")) {
                                    ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
                                    ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                                } else {
                                    ::PostMessageW(dialog, WM_COMMAND, replace, 0);
                                }
                            });
    }

    test_support::ScratchFolder scratch_;
    std::unique_ptr<TMainForm> form_;
};

TEST_F(MainWindowPatterns, OkMakesABracedNameAsWrittenWhileOffAndEveryNameWhileOn) {
    EXPECT_FALSE(form_->PPPatterns->Checked());
    EXPECT_FALSE(form_->EditItems->Visible());
    Paste(form_->EditDir, L"{1..3}");
    ASSERT_TRUE(form_->BtnOK->Enabled());
    form_->BtnOK->Click();
    EXPECT_EQ(SortedSubFolders(scratch_.Path()), std::vector<std::wstring>{L"{1..3}"});

    OpenForm();
    form_->PPPatterns->Click();
    EXPECT_TRUE(form_->EditItems->Visible());
    Paste(form_->EditDir, L"n{1..3}");
    EXPECT_EQ(form_->EditItems->Text(), L"3 個のフォルダーを作成します: n1 … n3");
    ASSERT_TRUE(form_->BtnOK->Enabled());
    form_->BtnOK->Click();
    EXPECT_EQ(SortedSubFolders(scratch_.Path()), (std::vector<std::wstring>{L"n1", L"n2", L"n3", L"{1..3}"}));
}

TEST_F(MainWindowPatterns, ThePatternsOfAListAndOfOneNameAreJudgedAsTyped) {
    form_->PPPatterns->Click();
    ASSERT_TRUE(::CreateDirectoryW((scratch_.Path() + L"\\b2").c_str(), nullptr));
    Paste(form_->EditDir, L"{a,b}{1..3}");
    EXPECT_FALSE(form_->BtnOK->Enabled());
    EXPECT_EQ(form_->BalloonReason.Text(), L"b2: 同じ名前のフォルダーがあります");
    Paste(form_->EditDir, L"{1..10001}");
    EXPECT_FALSE(form_->BtnOK->Enabled());
    EXPECT_EQ(form_->EditItems->Text(), L"");

    form_->BtnMany->Click();
    EXPECT_TRUE(form_->EditItems->Visible());
    Paste(form_->MemoDir, L"x\r\n{b,c}{1..2}");
    EXPECT_EQ(form_->BalloonReason.Text(), L"2 行目: b2: 同じ名前のフォルダーがあります");
    EXPECT_EQ(form_->EditItems->Text(), L"5 個のフォルダーを作成します: x … c2");
    Paste(form_->MemoDir, L"x\r\n{c,d}{1..2}");
    ASSERT_TRUE(form_->BtnOK->Enabled());
    form_->BtnOK->Click();
    EXPECT_EQ(SortedSubFolders(scratch_.Path()), (std::vector<std::wstring>{L"b2", L"c1", L"c2", L"d1", L"d2", L"x"}));
}

TEST_F(MainWindowPatterns, PastingSeveralLinesIntoTheNameSwitchesToTheList) {
    ASSERT_TRUE(PutOnClipboard(L"one\r\n\r\ntwo\r\nthree\r\n"));
    ::SendMessageW(form_->EditDir->Handle(), WM_PASTE, 0, 0);
    EXPECT_FALSE(form_->IsSingleNameMode());
    EXPECT_EQ(form_->MemoDir->Text(), L"one\r\ntwo\r\nthree");
    EXPECT_TRUE(form_->BtnOK->Enabled());

    // One line stays a name.
    form_->BtnMany->Click();
    ASSERT_TRUE(PutOnClipboard(L"single\r\n"));
    ::SendMessageW(form_->EditDir->Handle(), WM_PASTE, 0, 0);
    EXPECT_TRUE(form_->IsSingleNameMode());
    EXPECT_EQ(form_->EditDir->Text(), L"single");
}

TEST_F(MainWindowPatterns, AListIsSavedListedAndLoadedWithItsUndo) {
    form_->BtnMany->Click();
    Paste(form_->MemoDir, L"資料\r\n{date}\\画像");
    SaveListAs(L"骨組み");
    EXPECT_EQ(test_support::ReadFileBytes(ListsFolder() + L"\\骨組み.txt"),
              std::optional<std::string>("\xE8\xB3\x87\xE6\x96\x99\r\n{date}\\\xE7\x94\xBB\xE5\x83\x8F\r\n"));
    EXPECT_EQ(OfferedLists(), std::vector<std::wstring>{L"骨組み"});

    Paste(form_->MemoDir, L"other");
    ChooseList(L"骨組み");
    EXPECT_EQ(form_->MemoDir->Text(), L"資料\r\n{date}\\画像");
    ::SendMessageW(form_->MemoDir->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(form_->MemoDir->Text(), L"other");

    // The same name again asks first; no keeps the file as it was.
    SaveListAs(L"骨組み", IDNO);
    EXPECT_EQ(test_support::ReadFileBytes(ListsFolder() + L"\\骨組み.txt")->substr(0, 6), "\xE8\xB3\x87\xE6\x96\x99");
    SaveListAs(L"骨組み", IDYES);
    EXPECT_EQ(test_support::ReadFileBytes(ListsFolder() + L"\\骨組み.txt"), std::optional<std::string>("other\r\n"));
}

TEST_F(MainWindowPatterns, HandWrittenListsAreReadAndAnUnreadableOneIsNamedOnce) {
    ASSERT_TRUE(::CreateDirectoryW(ListsFolder().c_str(), nullptr));
    // UTF-8 with a byte order mark, as Notepad saves it, with a blank line.
    ASSERT_TRUE(test_support::WriteFileBytes(ListsFolder() + L"\\月次.txt",
                                             "\xEF\xBB\xBF{01..12}\xE6\x9C\x88\r\n\r\n\xE5\xB9\xB4\xE6\xAC\xA1\r\n"));
    ASSERT_TRUE(test_support::WriteFileBytes(ListsFolder() + L"\\held.txt", "a\r\n"));
    classlib::UniqueFile held = test_support::HoldExclusively(ListsFolder() + L"\\held.txt");
    form_->BtnMany->Click();

    std::vector<std::wstring> offered;
    const test_support::SeenBox box = test_support::DismissBoxShownDuring([&] { offered = OfferedLists(); });
    EXPECT_EQ(offered, std::vector<std::wstring>{L"月次"});
    EXPECT_TRUE(box.Shown);
    EXPECT_NE(box.Text.find(ListsFolder() + L"\\held.txt"), std::wstring::npos) << testing::PrintToString(box.Text);

    // Left as it was, it is offered again once it can be read.
    held.reset();
    EXPECT_EQ(OfferedLists(), (std::vector<std::wstring>{L"held", L"月次"}));
    EXPECT_EQ(test_support::ReadFileBytes(ListsFolder() + L"\\held.txt"), std::optional<std::string>("a\r\n"));
    ChooseList(L"月次");
    EXPECT_EQ(form_->MemoDir->Text(), L"{01..12}月\r\n年次");
}

TEST_F(MainWindowPatterns, TheOptionIsRememberedOnceItHasBeenOn) {
    const auto closeAndRead = [this] {
        form_->Close();
        return test_support::ReadFileBytes(desktop_util::AppDataDir + L"ZOLT.ini").value_or("");
    };
    EXPECT_EQ(closeAndRead().find("NamePatterns"), std::string::npos);

    OpenForm();
    form_->PPPatterns->Click();
    EXPECT_NE(closeAndRead().find("NamePatterns=1"), std::string::npos);
    OpenForm();
    EXPECT_TRUE(form_->PPPatterns->Checked());
    EXPECT_TRUE(form_->EditItems->Visible());
    form_->PPPatterns->Click();
    EXPECT_FALSE(form_->EditItems->Visible());
    EXPECT_NE(closeAndRead().find("NamePatterns=0"), std::string::npos);
    OpenForm();
    EXPECT_FALSE(form_->PPPatterns->Checked());
}

}  // namespace

// A folder dropped on the main window becomes its target.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>

#include "classlib/system/param_str.h"
#include "classlib/ui/form.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/window/main_form.h"
#include "tests/support/drop_files.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"

namespace {

using folder_tool::TMainForm;
using test_support::PostDrop;
using test_support::PumpMessagesUntil;
using test_support::ScratchFolder;

class MainFormDrop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT", false));
        form.reset(classlib::CreateForm<TMainForm>(nullptr, folder_tool::ParseProgramStart(classlib::ParamStr(1))));
        CreateDirectoryW((scratch.Path() + L"\\first").c_str(), nullptr);
        CreateDirectoryW((scratch.Path() + L"\\second").c_str(), nullptr);
        CreateDirectoryW((scratch.Path() + L"\\second\\taken").c_str(), nullptr);
    }

    // Drops the names and waits until the handler has run.
    void Drop(const std::vector<std::wstring>& files) {
        form->EditPath->SetText(L"(before the drop)");
        PostDrop(form->Handle(), files);
        ASSERT_TRUE(PumpMessagesUntil([&] { return form->EditPath->Text() != L"(before the drop)"; }));
    }

    std::wstring In(const wchar_t* name) const { return scratch.Path() + L"\\" + name; }

    ScratchFolder scratch;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormDrop, FirstDroppedFolderBecomesTheTarget) {
    Drop({In(L"second"), In(L"first")});
    EXPECT_EQ(form->EditPath->Text(), In(L"second"));
}

TEST_F(MainFormDrop, DroppedFileEmptiesThePathLineAndDisablesOk) {
    const std::wstring file = In(L"first\\note.txt");
    CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    form->EditPath->SetText(In(L"first"));
    form->EditDir->SetText(L"new");
    ASSERT_TRUE(form->BtnOK->Enabled());

    PostDrop(form->Handle(), {file});
    ASSERT_TRUE(PumpMessagesUntil([&] { return form->EditPath->Text().empty(); }));
    EXPECT_FALSE(form->BtnOK->Enabled());
}

TEST_F(MainFormDrop, OkFollowsTheNewTargetInBothModes) {
    form->EditPath->SetText(In(L"first"));
    form->EditDir->SetText(L"taken");
    ASSERT_TRUE(form->BtnOK->Enabled());
    Drop({In(L"second")});  // "taken" exists there
    EXPECT_FALSE(form->BtnOK->Enabled());
    form->EditDir->SetText(L"taken2");
    EXPECT_TRUE(form->BtnOK->Enabled());

    form->BtnManyClick(form->BtnMany);
    form->MemoDir->SetText(L"a\r\ntaken");
    EXPECT_FALSE(form->BtnOK->Enabled());
    Drop({In(L"first")});
    EXPECT_TRUE(form->BtnOK->Enabled());
}

}  // namespace

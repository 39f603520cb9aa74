// The rules that enable OK against a real folder, in both modes, and the
// balloon that says why OK is disabled.
#include <functional>
#include <utility>

#include "classlib/system/folder_utils.h"
#include "tests/support/drop_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pump_messages.h"
#include "tests/window/main_window.h"

namespace {

using namespace main_window_test;

TEST_F(MainWindow, OkRuleInSingleNameMode) {
    struct Case {
        const wchar_t* target;  // below the scratch folder; null: the scratch folder itself
        const wchar_t* name;
        bool enabled;
    };
    const Case cases[] = {
        {nullptr, L"new", true},        {nullptr, L"2024\\report", true},
        {nullptr, L"old", false},  // exists
        {nullptr, L"old1", true},  // one more character makes it new
        {nullptr, L"old\\inner", true}, {nullptr, L"", false},
        {nullptr, L"bad*name", false},  {nullptr, L"   ", false},
        {nullptr, L"𠮷野家", true},     // surrogate pair
        {L"\\missing", L"new", false},  // target missing
        {L"\\old", L"new", true},
    };
    for (const Case& c : cases) {
        const std::wstring target = scratch_.Path() + (c.target ? c.target : L"");
        SCOPED_TRACE(testing::Message() << "target suffix " << (c.target ? c.target : L"") << ", name " << c.name);
        form_->EditPath->SetText(target);
        Paste(form_->EditDir, L"x");  // a real change, whatever the previous case left
        Paste(form_->EditDir, c.name);
        EXPECT_EQ(form_->BtnOK->Enabled(), c.enabled);
    }
}

TEST_F(MainWindow, OkRuleInMultipleMode) {
    struct Case {
        const wchar_t* target;
        const wchar_t* text;
        bool enabled;
    };
    const Case cases[] = {
        {nullptr, L"a\r\nb", true},
        {nullptr, L"a\r\nb\r\n", true},       // one break at the end starts no line
        {nullptr, L"a\r\n\r\nb", false},      // empty line between
        {nullptr, L"a\r\nb\r\n\r\n", false},  // empty last line
        {nullptr, L"\r\na", false},
        {nullptr, L"a\r\nold", false},  // exists
        {nullptr, L"a\r\nold\\b", true},
        {nullptr, L"a\r\nb:c", false},
        {nullptr, L"a\r\na", true},  // twice the same new name
        {nullptr, L"", true},        // no lines at all
        {L"\\missing", L"a\r\nb", false},
        {L"\\missing", L"", false},
    };
    SwitchMode();
    for (const Case& c : cases) {
        const std::wstring target = scratch_.Path() + (c.target ? c.target : L"");
        SCOPED_TRACE(testing::Message() << "target suffix " << (c.target ? c.target : L"") << ", list " << c.text);
        form_->EditPath->SetText(target);
        Paste(form_->MemoDir, L"x");
        Paste(form_->MemoDir, c.text);
        EXPECT_EQ(form_->BtnOK->Enabled(), c.enabled);
    }
}

TEST_F(MainWindow, OkDisabledRightAfterEveryModeSwitch) {
    TMainForm& form = *form_;
    for (int round = 0; round < 3; ++round) {
        Paste(form.EditDir, L"new");
        ASSERT_TRUE(form.BtnOK->Enabled());
        SwitchMode();
        EXPECT_FALSE(form.BtnOK->Enabled()) << "to multiple mode, round " << round;
        EXPECT_TRUE(form.MemoDir->Text().empty());

        Paste(form.MemoDir, L"a\r\nb");
        ASSERT_TRUE(form.BtnOK->Enabled());
        SwitchMode();
        EXPECT_FALSE(form.BtnOK->Enabled()) << "to single-name mode, round " << round;
        EXPECT_TRUE(form.EditDir->Text().empty());
    }
}

TEST_F(MainWindow, LongNamesAndLongListsGetAnAnswer) {
    TMainForm& form = *form_;
    // The field keeps 256 code units of a longer paste.
    Paste(form.EditDir, std::wstring(300, L'n'));
    EXPECT_EQ(form.EditDir->Text(), std::wstring(256, L'n'));
    EXPECT_FALSE(form.BtnOK->Enabled());  // one more than a name can have
    Paste(form.EditDir, std::wstring(255, L'n'));
    EXPECT_TRUE(form.BtnOK->Enabled());

    SwitchMode();
    std::wstring list;
    for (int i = 0; i < 10000; ++i) list += L"n" + std::to_wstring(i) + L"\r\n";
    Paste(form.MemoDir, list);
    EXPECT_TRUE(form.BtnOK->Enabled());
    Paste(form.MemoDir, list + L"old");
    EXPECT_FALSE(form.BtnOK->Enabled());
    Paste(form.MemoDir, L"old\r\n" + list);
    EXPECT_FALSE(form.BtnOK->Enabled());
}

// Counts the times a control's text is read, under its own procedure.
class TextReads {
public:
    explicit TextReads(TWinControl* control) : control_(control), saved_(control->WindowProc()) {
        control->SetWindowProc(classlib::TWndMethod::Bind<&TextReads::Count>(this));
    }
    ~TextReads() { control_->SetWindowProc(saved_); }
    TextReads(const TextReads&) = delete;
    TextReads& operator=(const TextReads&) = delete;
    int Take() { return std::exchange(reads_, 0); }

private:
    void Count(classlib::TMessage& message) {
        if (message.Msg == WM_GETTEXT) ++reads_;
        saved_(message);
    }
    TWinControl* control_;
    classlib::TWndMethod saved_;
    int reads_ = 0;
};

TEST_F(MainWindow, AKeyInALongListReadsNoneOfItsText) {
    TMainForm& form = *form_;
    SwitchMode();
    std::wstring list;
    for (int i = 0; i < 10000; ++i) list += L"n" + std::to_wstring(i) + L"\r\n";
    Paste(form.MemoDir, list + L"ol");
    ASSERT_TRUE(form.BtnOK->Enabled());
    const HWND memo = form.MemoDir->Handle();
    const auto caretAt = [&](size_t at) { ::SendMessageW(memo, EM_SETSEL, at, at); };
    const size_t end = list.size() + 2;
    const struct {
        const char* key;
        size_t caret;
        UINT msg;
        WPARAM code;
        bool read;  // the whole text, by the window
    } keys[] = {
        {"a letter that names a folder there", end, WM_CHAR, L'd', false},
        {"Backspace", end + 1, WM_CHAR, L'\b', false},
        {"a character no name may hold, at the start", 0, WM_CHAR, L':', false},
        {"Delete of it", 0, WM_KEYDOWN, VK_DELETE, false},
        {"Enter at the start: an empty first line", 0, WM_CHAR, L'\r', false},
        {"Delete of the line break", 0, WM_KEYDOWN, VK_DELETE, false},
        {"Enter in the middle", 40000, WM_CHAR, L'\r', false},
        {"undo, told by no key", 0, WM_CHAR, 0x1A, true},
    };
    TextReads reads(form.MemoDir);
    for (const auto& key : keys) {
        SCOPED_TRACE(key.key);
        caretAt(key.caret);
        ::SendMessageW(memo, key.msg, key.code, 0);
        EXPECT_EQ(reads.Take() > 0, key.read);
        const folder_tool::TNameVerdict whole =
            folder_tool::JudgeNameList(form.EditPath->Text(), form.MemoDir->Text(), classlib::PathKindOf);
        reads.Take();
        EXPECT_EQ(form.BtnOK->Enabled(), whole.Acceptable);
        EXPECT_EQ(form.BtnOK->Enabled() ? L"" : ShownReason(form), whole.Reason);
    }
}

// Seen from the test: a folder made, removed or renamed directly in
// `folder`. The window's own watch hears of it at the same time.
class FolderChangeArrival {
public:
    explicit FolderChangeArrival(const std::wstring& folder)
        : notification_(::FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME)) {}
    bool Wait() const { return notification_ && ::WaitForSingleObject(notification_.get(), 5000) == WAIT_OBJECT_0; }

private:
    classlib::UniqueChangeNotification notification_;
};

TEST_F(MainWindow, ListSeesFoldersMadeAndRemovedOnDiskOnceTheChangeArrives) {
    TMainForm& form = *form_;
    const std::wstring target = scratch_.Path() + L"\\target";
    ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((target + L"\\old").c_str(), nullptr));
    form.EditPath->SetText(target);
    SwitchMode();
    Paste(form.MemoDir, L"a\r\nb\r\nold\\c");
    ASSERT_TRUE(form.BtnOK->Enabled());
    // Typing in the first line leaves the answers for the others kept.
    const auto typeInFirstLine = [&] {
        ::SendMessageW(form.MemoDir->Handle(), EM_SETSEL, 1, 1);
        ::SendMessageW(form.MemoDir->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    };
    const struct {
        const char* change;
        std::function<bool()> make;
        const wchar_t* watched;
        const wchar_t* reason;
    } steps[] = {
        {"a folder made", [&] { return ::CreateDirectoryW((target + L"\\b").c_str(), nullptr) != FALSE; }, L"",
         L"2 行目: 同じ名前のフォルダーがあります"},
        {"that folder removed", [&] { return ::RemoveDirectoryW((target + L"\\b").c_str()) != FALSE; }, L"", L""},
        {"a folder made deeper down",
         [&] { return ::CreateDirectoryW((target + L"\\old\\c").c_str(), nullptr) != FALSE; }, L"\\old",
         L"3 行目: 同じ名前のフォルダーがあります"},
        {"that folder removed", [&] { return ::RemoveDirectoryW((target + L"\\old\\c").c_str()) != FALSE; }, L"\\old",
         L""},
        // The target renamed away and another put in its place.
        {"the target replaced",
         [&] {
             return ::MoveFileW(target.c_str(), (target + L" before").c_str()) &&
                    ::CreateDirectoryW(target.c_str(), nullptr) &&
                    ::CreateDirectoryW((target + L"\\b").c_str(), nullptr);
         },
         nullptr, L"2 行目: 同じ名前のフォルダーがあります"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        {
            const FolderChangeArrival arrival(step.watched ? target + step.watched : scratch_.Path());
            ASSERT_TRUE(step.make());
            ASSERT_TRUE(arrival.Wait());
        }
        typeInFirstLine();
        EXPECT_EQ(form.BtnOK->Enabled(), step.reason[0] == L'\0');
        EXPECT_EQ(ShownReason(form), step.reason);
    }

    // OK judges from the disk as it is: a folder made a moment ago counts
    // before its change has arrived.
    {
        const FolderChangeArrival arrival(target);
        ASSERT_TRUE(::RemoveDirectoryW((target + L"\\b").c_str()));
        ASSERT_TRUE(arrival.Wait());
    }
    typeInFirstLine();
    ASSERT_TRUE(form.BtnOK->Enabled());
    ASSERT_TRUE(::CreateDirectoryW((target + L"\\b").c_str(), nullptr));
    form.BtnOK->Click();
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(ShownReason(form), L"2 行目: 同じ名前のフォルダーがあります");
    EXPECT_EQ(SubFolders(target), std::vector<std::wstring>{L"b"});
}

TEST_F(MainWindow, OkFollowsTheDiskWhileNothingIsTyped) {
    TMainForm& form = *form_;
    const std::wstring target = scratch_.Path() + L"\\target";
    ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr));
    form.EditPath->SetText(target);
    const auto okBecomes = [&](bool enabled) {
        return test_support::PumpMessagesUntil([&] { return form.BtnOK->Enabled() == enabled; });
    };
    // Each mode in turn; every change on disk comes from outside, with no key.
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single ? "single-name mode" : "multiple mode");
        if (single)
            Paste(form.EditDir, L"new");
        else
            Paste(form.MemoDir, L"a\r\nnew");
        ASSERT_TRUE(form.BtnOK->Enabled());
        ASSERT_TRUE(::CreateDirectoryW((target + L"\\new").c_str(), nullptr));
        EXPECT_TRUE(okBecomes(false)) << "the typed folder made";
        ASSERT_TRUE(::RemoveDirectoryW((target + L"\\new").c_str()));
        EXPECT_TRUE(okBecomes(true)) << "the typed folder removed";
        // As Explorer removes a folder: into the recycle bin, a renaming.
        ASSERT_TRUE(::MoveFileW(target.c_str(), (target + L" gone").c_str()));
        EXPECT_TRUE(okBecomes(false)) << "the target removed";
        ASSERT_TRUE(::MoveFileW((target + L" gone").c_str(), target.c_str()));
        EXPECT_TRUE(okBecomes(true)) << "the target back";
        if (single) SwitchMode();
    }
}

TEST_F(MainWindow, NamesTheDiskRefusesGetTheirReasonBeforeOk) {
    TMainForm& form = *form_;
    ASSERT_TRUE(test_support::WriteFileBytes(scratch_.Path() + L"\\memo.txt", "memo"));
    const std::wstring longest(255, L'x');
    const std::wstring tooLong = longest + L"y";
    const std::wstring fileExists = L"同じ名前のファイルがあります";
    const std::wstring levelTooLong = L"255 文字を超える名前は使えません";
    const struct {
        std::wstring name;
        std::wstring reason;
    } cases[] = {
        {L"memo.txt", fileExists},
        {L"memo.txt\\child", fileExists},
        {L"old\\memo.txt", L""},
        {tooLong, levelTooLong},
        {longest, L""},
    };
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single ? "single-name mode" : "multiple mode");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name.size());
            if (single)
                Paste(form.EditDir, c.name);
            else
                Paste(form.MemoDir, L"a\r\n" + c.name);
            EXPECT_EQ(form.BtnOK->Enabled(), c.reason.empty());
            EXPECT_EQ(ShownReason(form), c.reason.empty() || single ? c.reason : L"2 行目: " + c.reason);
        }
        SwitchMode();
    }
}

TEST_F(MainWindow, ReasonBalloonInSingleNameMode) {
    TMainForm& form = *form_;
    EXPECT_EQ(form.BalloonReason.Handle(), nullptr);  // made when first needed

    RECT windowBefore{};
    ::GetWindowRect(form.Handle(), &windowBefore);
    const ReasonStep steps[] = {
        {L"a,b", L"次の文字は使えません: ,", false},
        {L"a|b:c", L"次の文字は使えません: |", false},
        {L"a\\\\b", L"\\ を続けて使うことはできません", false},
        {L"\\a", L"名前の先頭に \\ は使えません", false},
        {L"   ", L"空白だけの名前は使えません", false},
        {L"old", L"同じ名前のフォルダーがあります", false},
        {L"old1", L"", true},
        {L"old", L"同じ名前のフォルダーがあります", false},
        {L"", L"", false},  // nothing typed: nothing to say
    };
    for (const ReasonStep& step : steps) {
        CheckReasonStep(form.EditDir, step);
        // Nor does it take room in the window.
        RECT window{};
        ::GetWindowRect(form.Handle(), &window);
        EXPECT_TRUE(::EqualRect(&window, &windowBefore));
        EXPECT_EQ(form.EditDir->Top(), form.EditPath->Height());
    }

    // Typing goes on while it shows.
    Paste(form.EditDir, L"a?");
    ASSERT_NE(ShownReason(form), L"");
    ::PostMessageW(form.EditDir->Handle(), WM_CHAR, L'b', 0);
    classlib::Application().ProcessMessages();
    EXPECT_EQ(form.EditDir->Text(), L"a?b");

    form.EditPath->SetText(scratch_.Path() + L"\\missing");
    Paste(form.EditDir, L"new");
    EXPECT_EQ(ShownReason(form), L"作成先のフォルダーがありません");

    SwitchMode();  // a change of mode takes it away
    EXPECT_EQ(ShownReason(form), L"");
}

TEST_F(MainWindow, ReasonBalloonInMultipleModeNamesTheFirstBadLine) {
    TMainForm& form = *form_;
    SwitchMode();
    const ReasonStep steps[] = {
        {L"a\r\n\r\nb", L"2 行目: 空の行です", false},
        {L"a\r\nb\r\nold\r\nc:d", L"3 行目: 同じ名前のフォルダーがあります", false},
        {L"a\r\nb\r\nc:d", L"3 行目: 次の文字は使えません: :", false},
        {L"a\r\nb", L"", true},
        {L"a\r\n\u3000\u3000", L"2 行目: 空白だけの名前は使えません", false},
        {L"a\r\n   ", L"2 行目: 空白だけの名前は使えません", false},  // not the target, as the system takes it
    };
    for (const ReasonStep& step : steps) CheckReasonStep(form.MemoDir, step);

    SwitchMode();
    EXPECT_EQ(ShownReason(form), L"");
    SwitchMode();
    Paste(form.MemoDir, L"a;b");
    ASSERT_NE(ShownReason(form), L"");
    form.Close();  // closing takes it away with the window
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(ShownReason(form), L"");
}

TEST_F(MainWindow, ReasonBalloonShowsOnlyWhileTheWindowIsActiveAndNotMinimised) {
    TMainForm& form = *form_;
    Paste(form.EditDir, L"a?");
    ASSERT_EQ(ShownReason(form), L"次の文字は使えません: ?");

    ::ShowWindow(form.Handle(), SW_MINIMIZE);
    EXPECT_EQ(ShownReason(form), L"");
    ::ShowWindow(form.Handle(), SW_RESTORE);
    ::SetActiveWindow(form.Handle());
    EXPECT_EQ(ShownReason(form), L"次の文字は使えません: ?");

    // Another window goes in front; a drop then changes the reason.
    const classlib::UniqueHwnd other(::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                                       200, 100, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(other);
    ::SetActiveWindow(other.get());
    ASSERT_NE(::GetActiveWindow(), form.Handle());
    EXPECT_EQ(ShownReason(form), L"");
    Paste(form.EditDir, L"new");
    const std::wstring file = scratch_.Path() + L"\\note.txt";
    ASSERT_TRUE(classlib::UniqueFile(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
    test_support::PostDrop(form.Handle(), {file});
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return form.EditPath->Text().empty(); }));
    EXPECT_EQ(ShownReason(form), L"");

    ::SetActiveWindow(form.Handle());
    EXPECT_EQ(ShownReason(form), L"作成先のフォルダーがありません");
}

}  // namespace

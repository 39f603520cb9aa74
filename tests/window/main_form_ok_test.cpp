// OK pressed: the input judged again however OK is pressed, a target gone
// meanwhile never made again, and the box of failures fitting the screen.
#include <functional>
#include <iterator>

#include "classlib/system/folder_utils.h"
#include "tests/support/modal_box.h"
#include "tests/window/main_window.h"

namespace {

using namespace main_window_test;

// Whatever presses OK (a click on the disabled button or a notice posted by
// another program), it judges the input again and acts only on what passes.
TEST_F(MainWindow, OkJudgesAgainHoweverItIsPressed) {
    TMainForm& form = *form_;
    const std::wstring scratch = scratch_.Path();
    struct Case {
        const char* what;
        bool single;
        std::wstring target;
        const wchar_t* text;
        const wchar_t* reason;
        std::vector<std::wstring> neverMade;
    };
    const Case cases[] = {
        {"target missing",
         true,
         scratch + L"\\missing",
         L"new",
         L"作成先のフォルダーがありません",
         {scratch + L"\\missing"}},
        {"an empty line in the list",
         false,
         scratch,
         L"a\r\n\r\nb",
         L"2 行目: 空の行です",
         {scratch + L"\\a", scratch + L"\\b"}},
        {"no target at all", true, L"", L"zolt no target", L"作成先のフォルダーがありません", {L"\\zolt no target"}},
        {"the placeholder left as it was",
         false,
         L"%V",
         L"zolt placeholder",
         L"作成先のフォルダーがありません",
         {L"%V"}},
    };
    const std::function<void()> presses[] = {
        [&] { ::SendMessageW(form.BtnOK->Handle(), BM_CLICK, 0, 0); },
        [&] {
            ::PostMessageW(form.PanelBtn->Handle(), WM_COMMAND,
                           MAKEWPARAM(::GetDlgCtrlID(form.BtnOK->Handle()), BN_CLICKED),
                           reinterpret_cast<LPARAM>(form.BtnOK->Handle()));
            classlib::Application().ProcessMessages();
        },
        [&] { form.BtnOK->Click(); },
    };
    for (const Case& c : cases) {
        for (size_t press = 0; press < std::size(presses); ++press) {
            SCOPED_TRACE(testing::Message() << c.what << ", press " << press);
            if (form.IsSingleNameMode() != c.single) SwitchMode();
            form.EditPath->SetText(c.target);
            Paste(c.single ? form.EditDir : static_cast<TWinControl*>(form.MemoDir), c.text);
            ASSERT_FALSE(form.BtnOK->Enabled());
            presses[press]();
            EXPECT_TRUE(WindowShown());
            EXPECT_FALSE(form.BtnOK->Enabled());
            EXPECT_EQ(ShownReason(form), c.reason);
            for (const std::wstring& path : c.neverMade) EXPECT_FALSE(classlib::DirectoryExists(path)) << path.c_str();
        }
    }
    EXPECT_TRUE(SubFolders(scratch) == std::vector<std::wstring>{L"old"});
}

TEST_F(MainWindow, OkNeverMakesAgainATargetThatHasGone) {
    TMainForm& form = *form_;
    const std::wstring target = scratch_.Path() + L"\\target";
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "single-name mode" : "multiple mode");
        ASSERT_TRUE(::CreateDirectoryW(target.c_str(), nullptr));
        if (form.IsSingleNameMode() != single) SwitchMode();
        form.EditPath->SetText(target);
        Paste(single ? form.EditDir : static_cast<TWinControl*>(form.MemoDir), L"new");
        ASSERT_TRUE(form.BtnOK->Enabled());

        ASSERT_TRUE(::RemoveDirectoryW(target.c_str()));  // from outside, OK still enabled
        form.BtnOK->Click();
        EXPECT_FALSE(classlib::DirectoryExists(target));
        EXPECT_TRUE(WindowShown());
        EXPECT_FALSE(form.BtnOK->Enabled());
        EXPECT_EQ(ShownReason(form), L"作成先のフォルダーがありません");
    }
}

// Twenty names of 300 characters that the file system refuses: the box that names
// them fits the screen, and each path still shows its start and its end.
TEST_F(MainWindow, FailureBoxFitsTheScreenWithLongNames) {
    TMainForm& form = *form_;
    SwitchMode();
    std::wstring list;
    std::vector<std::wstring> ends;
    for (int i = 0; i < 20; ++i) {
        ends.push_back(L"end" + std::to_wstring(i));
        // In two levels: no level may pass what the file system takes.
        list += L"bad\"" + std::wstring(150, L'n') + L"\\" + std::wstring(150, L'n') + ends.back() + L"\r\n";
    }
    Paste(form.MemoDir, list);
    ASSERT_TRUE(form.BtnOK->Enabled());

    const test_support::SeenBox box = test_support::DismissBoxShownDuring([&] { form.BtnOK->Click(); });
    ASSERT_TRUE(box.Shown);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(box.Bounds.left, work.left);
    EXPECT_LE(box.Bounds.right, work.right);
    EXPECT_GE(box.Bounds.top, work.top);
    EXPECT_LE(box.Bounds.bottom, work.bottom);

    std::vector<std::wstring> lines;
    for (size_t start = 0, end; (end = box.Text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        lines.push_back(box.Text.substr(start, end - start));
    ASSERT_EQ(lines.size(), ends.size());
    // The scratch folder's name grows with the process id, so only its
    // folder's start is sure to stay whole ahead of the ellipsis.
    const std::wstring start = scratch_.Path().substr(0, scratch_.Path().find_last_of(L'\\') + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, start.size()), start);
        EXPECT_NE(lines[i].find(L'\u2026'), std::wstring::npos);
        EXPECT_EQ(lines[i].substr(lines[i].size() - ends[i].size()), ends[i]);
    }
}

}  // namespace

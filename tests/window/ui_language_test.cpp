// What the user reads, in the language the tests run in: Japanese under
// LANG=ja_JP.UTF-8, and English where the ctest entry that runs these tests
// again sets LANG=en_US.UTF-8 and ZOLT_TEST_LANGUAGE=en.
#include <windows.h>
#include <gtest/gtest.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cwctype>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "classlib/system/error_text.h"
#include "classlib/system/exception.h"
#include "classlib/system/ui_text.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/button.h"
#include "classlib/ui/window_class.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/rules/failure_texts.h"
#include "folder_tool/rules/name_verdict.h"
#include "folder_tool/rules/program_start.h"
#include "folder_tool/rules/selected_items.h"
#include "folder_tool/window/main_form.h"
#include "setup_tool/context_menu.h"
#include "setup_tool/failure_report.h"
#include "setup_tool/install_scope.h"
#include "setup_tool/setup_form.h"
#include "setup_tool/verb_keys.h"
#include "tests/support/modal_box.h"
#include "tests/support/program_start.h"
#include "tests/support/registry_value.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scratch_key.h"

namespace {

using classlib::TUiLanguage;
using setup_tool::TInstallScope;

// Reads the environment on each call and never asks classlib, so the expectation stays independent
// of the code under test. Only the exact value "en" gives English; an unset variable or "EN" gives
// Japanese. The null check has to come first, since a string_view cannot be built from a null
// pointer.
TUiLanguage ExpectedLanguage() {
    const char* language = std::getenv("ZOLT_TEST_LANGUAGE");
    return language != nullptr && std::string_view(language) == "en" ? TUiLanguage::English : TUiLanguage::Japanese;
}

// One text as each language has it.
struct Said {
    const wchar_t* japanese;
    const wchar_t* english;
    // Returns a new std::wstring, so callers can join parts with + in the order their language
    // needs. Neither pointer may be null; a part that one language lacks is written as L"".
    std::wstring Expected() const { return ExpectedLanguage() == TUiLanguage::English ? english : japanese; }
};

std::wstring TextOf(HWND window) {
    // GetWindowTextW also writes a terminating null, hence the extra unit; the resize then cuts
    // the string to the count copied. "ZOLT" takes a buffer of 5 and comes back as 4. Empty text
    // returns 0 and gives an empty string.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The control shows `said` in the language of the run, in one line that its
// client area holds whole (an ampersand marks the accelerator and takes no room).
void ExpectShown(classlib::TWinControl* control, const Said& said) {
    const HWND window = control->Handle();
    const std::wstring text = TextOf(window);
    EXPECT_EQ(text, said.Expected());
    std::wstring shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Skips the marker and keeps what follows: "複数(&M)" is measured as "複数(M)", and "&&" as
        // one "&". An ampersand at the very end has nothing to mark and is kept, which also keeps
        // the index in range.
        if (text[at] == L'&' && at + 1 < text.size()) ++at;
        shown += text[at];
    }
    const classlib::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    // A new memory DC holds a default font, so without this the widths would not be those of the
    // control.
    const auto font = classlib::SelectInto(dc.get(), reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    // An ASSERT in a helper returns from the helper only; the calling test goes on with its next
    // control.
    ASSERT_TRUE(::GetTextExtentPoint32W(dc.get(), shown.c_str(), static_cast<int>(shown.size()), &extent));
    RECT client{};
    ::GetClientRect(window, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    EXPECT_LE(extent.cx, client.right) << "cut off: " << testing::PrintToString(shown);
    EXPECT_LE(extent.cy, client.bottom) << "cut off: " << testing::PrintToString(shown);
}

// If this one fails, the process runs in another language than ZOLT_TEST_LANGUAGE claims, and the
// text comparisons below fail along with it.
TEST(UiLanguage, FollowsTheUsersLanguage) { EXPECT_EQ(classlib::UserUiLanguage(), ExpectedLanguage()); }

TEST(UiLanguage, SetupWindow) {
    const std::unique_ptr<setup_tool::TSetupForm> form(classlib::CreateForm<setup_tool::TSetupForm>(nullptr));
    form->Show();
    EXPECT_EQ(TextOf(form->Handle()), L"ZOLT");
    ExpectShown(form->ButtonReg, {L"レジストリに登録", L"Register"});
    ExpectShown(form->ButtonUnreg, {L"レジストリから削除", L"Unregister"});
    ExpectShown(form->GroupBox1, {L"アクセラレータ文字", L"Access key"});
    // Both scopes are set explicitly, because the one the form opens with depends on the process
    // that runs the tests.
    form->SetInstallScope(TInstallScope::AllUsers);
    ExpectShown(form->LabelScope, {L"すべてのユーザーに登録します", L"Registers for all users"});
    form->SetInstallScope(TInstallScope::ThisUser);
    ExpectShown(form->LabelScope, {L"このユーザーだけに登録します", L"Registers for this user only"});
}

// A setup started alone, as from inside a zip, registers nothing and says why.
TEST(UiLanguage, SetupWithoutZoltBesideIt) {
    ASSERT_TRUE(setup_tool::UnregisterFor(TInstallScope::ThisUser).empty());
    const test_support::ScratchFolder alone;
    const std::unique_ptr<setup_tool::TSetupForm> form(classlib::CreateForm<setup_tool::TSetupForm>(nullptr));
    form->SetInstallScope(TInstallScope::ThisUser);
    form->SetSetupExePath(alone.Path() + L"\\Setup_ZOLT.exe");
    form->Show();
    const test_support::SeenBox box = test_support::DismissBoxShownDuring([&] { form->ButtonReg->Click(); });
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.Text, (Said{L"Setup_ZOLT.exe と同じフォルダーに ZOLT.exe がないため、登録しませんでした。"
                              L"zip ファイルの中から実行せず、ZOLT.exe と Setup_ZOLT.exe の両方を 1 つのフォルダーに"
                              L"展開してから、そこで Setup_ZOLT.exe を実行してください。",
                              L"Nothing was registered: ZOLT.exe is not in the folder of Setup_ZOLT.exe. Do not run "
                              L"it from inside the zip file: unpack both ZOLT.exe and Setup_ZOLT.exe into one folder "
                              L"first, then run Setup_ZOLT.exe from there."}
                             .Expected()));
    EXPECT_TRUE(form->Visible()) << "the window stays for Unregister";
    EXPECT_FALSE(test_support::RegistryKeyExists(HKEY_CURRENT_USER, L"Software\\Classes\\Directory\\Shell\\ZOLT"));
    // Whatever a failure wrote goes, so that it fails no other test.
    static_cast<void>(setup_tool::UnregisterFor(TInstallScope::ThisUser));
}

TEST(UiLanguage, SetupFailureReport) {
    const std::wstring key = L"HKEY_CLASSES_ROOT\\Drive\\Shell\\ZOLT";
    // Japanese uses full-width brackets without a space, English a space and plain brackets, so
    // the brackets belong to the translated text.
    const Said open{L"（", L" ("}, close{L"）", L")"};
    const std::wstring line = key + open.Expected() + classlib::SystemErrorText(ERROR_ACCESS_DENIED) + close.Expected();
    const Said write{L"レジストリ キーに書き込めません。", L"Cannot write these registry keys:"};
    const Said remove{L"レジストリ キーを削除できません。", L"Cannot remove these registry keys:"};
    // The failure is made up here and no registry key is touched. The report is a heading, a line
    // break and one line per key, with no line break after the last.
    const std::vector<setup_tool::KeyFailure> failures = {{key, ERROR_ACCESS_DENIED}};
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kWrite, failures), write.Expected() + L"\r\n" + line);
    EXPECT_EQ(setup_tool::FailureReport(setup_tool::KeyWork::kRemove, failures), remove.Expected() + L"\r\n" + line);
}

// The key of a caption, as Alt takes it: in either case.
wchar_t KeyOf(const std::wstring& caption) {
    // "Single na&me" marks a small m and "&Multiple" a capital one; raising both to M lets one
    // comparison serve either caption.
    return static_cast<wchar_t>(std::towupper(classlib::AcceleratorOf(caption)));
}

// The keys stay those of the Japanese captions, in both modes.
TEST(UiLanguage, MainWindow) {
    ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT window tests", false));
    const test_support::ScratchFolder scratch;
    const std::unique_ptr<folder_tool::TMainForm> form(
        classlib::CreateForm<folder_tool::TMainForm>(nullptr, folder_tool::TProgramStart{}));
    form->Show();
    form->EditPath->SetText(scratch.Path());
    EXPECT_TRUE(form->IsSingleNameMode());
    ExpectShown(form->BtnOption, {L"設定", L"Options"});
    ExpectShown(form->BtnMany, {L"複数(&M)", L"&Multiple"});
    ExpectShown(form->BtnOK, {L"OK[ENTER]", L"OK [Enter]"});
    ExpectShown(form->BtnCancel, {L"キャンセル[ESC]", L"Cancel [Esc]"});
    EXPECT_EQ(form->PPMostTop->Caption(), (Said{L"常に手前に表示", L"Always on top"}.Expected()));

    form->EditDir->SetText(L"a:b");
    EXPECT_EQ(form->BalloonReason.Text(),
              (Said{L"次の文字は使えません: :", L"This character is not allowed: :"}.Expected()));

    form->BtnMany->Click();
    EXPECT_FALSE(form->IsSingleNameMode());
    ExpectShown(form->BtnMany, {L"単一(&M)", L"Single na&me"});
    ExpectShown(form->BtnOK, {L"OK(&L)", L"Create a&ll"});
    ExpectShown(form->BtnCancel, {L"キャンセル(&Q)", L"&Quit"});
    EXPECT_EQ(KeyOf(form->BtnMany->Caption()), L'M');
    EXPECT_EQ(KeyOf(form->BtnOK->Caption()), L'L');
    EXPECT_EQ(KeyOf(form->BtnCancel->Caption()), L'Q');

    form->BtnMany->Click();
    EXPECT_TRUE(form->IsSingleNameMode());
    EXPECT_EQ(KeyOf(form->BtnMany->Caption()), L'M');
}

TEST(UiLanguage, ReasonsWhyOkIsDisabled) {
    const auto existsBut = [](std::wstring_view missing) {
        return [missing](const std::wstring& path) {
            return path != missing ? folder_tool::TPathKind::Folder : folder_tool::TPathKind::Missing;
        };
    };
    const auto fileAt = [](const std::wstring& path) {
        return path == L"C:\\t" ? folder_tool::TPathKind::Folder : folder_tool::TPathKind::File;
    };
    struct Case {
        folder_tool::TNameVerdict verdict;
        Said reason;
    };
    const Case cases[] = {
        {folder_tool::JudgeSingleName(L"C:\\t", L"x", existsBut(L"C:\\t")),
         {L"作成先のフォルダーがありません", L"The target folder does not exist"}},
        {folder_tool::JudgeSingleName(L"C:\\t", L"x", existsBut(L"")),
         {L"同じ名前のフォルダーがあります", L"A folder with this name already exists"}},
        {folder_tool::JudgeSingleName(L"C:\\t", L"a|b", existsBut(L"")),
         {L"次の文字は使えません: |", L"This character is not allowed: |"}},
        {folder_tool::JudgeSingleName(L"C:\\t", L"a\\\\b", existsBut(L"")),
         {L"\\ を続けて使うことはできません", L"\\ cannot appear twice in a row"}},
        {folder_tool::JudgeSingleName(L"C:\\t", L"\\a", existsBut(L"")),
         {L"名前の先頭に \\ は使えません", L"A name cannot start with \\"}},
        {folder_tool::JudgeSingleName(L"C:\\t", L"  ", existsBut(L"")),
         {L"空白だけの名前は使えません", L"A name cannot be only spaces"}},
        {folder_tool::JudgeSingleName(L"C:\\t", std::wstring(256, L'x'), existsBut(L"")),
         {L"255 文字を超える名前は使えません", L"A name cannot be longer than 255 characters"}},
        {folder_tool::JudgeSingleName(L"C:\\t", L"x", fileAt),
         {L"同じ名前のファイルがあります", L"A file with this name already exists"}},
        {folder_tool::JudgeNameList(L"C:\\t", L"a\r\n\r\nb", existsBut(L"C:\\t\\a")),
         {L"2 行目: 空の行です", L"Line 2: The line is empty"}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.verdict.Acceptable);
        EXPECT_EQ(c.verdict.Reason, c.reason.Expected());
    }
}

TEST(UiLanguage, FolderCreationFailures) {
    // Wide enough for every path.
    const auto width = [](std::wstring_view text) { return static_cast<int>(text.size()); };
    // The width function counts characters, so the limit of 1000 is far above the 6 of C:\t\a and
    // no path needs shortening.
    constexpr int kRoomy = 1000;
    const std::vector<std::wstring> one = {L"C:\\t\\a"};
    EXPECT_EQ(folder_tool::CreationFailedText(one, kRoomy, width),
              (Said{L"C:\\t\\a\r\n作成できません。", L"Could not create:\r\nC:\\t\\a"}.Expected()));

    // Two more than the list shows, so the text has to end its list at kListedFailures and count
    // the other 2.
    const std::vector<std::wstring> many(folder_tool::kListedFailures + 2, L"C:\\t\\a");
    std::wstring listed;
    for (size_t i = 0; i < folder_tool::kListedFailures; ++i) listed += L"C:\\t\\a\r\n";
    // English puts its heading before the paths and Japanese puts its sentence after them, so each
    // language has a different part at either end.
    EXPECT_EQ(folder_tool::CreationFailedText(many, kRoomy, width),
              (Said{L"", L"Could not create:\r\n"}.Expected()) + listed +
                  (Said{L"ほか 2 件\r\n作成できません。", L"and 2 more"}.Expected()));
}

TEST(UiLanguage, ErrorsOfTheSystem) {
    // A code that the system has no words for.
    constexpr DWORD kUnknownError = 0x2000FFFF;
    // The fallback prints the code in decimal: 0x2000FFFF is 536936447.
    EXPECT_EQ(classlib::SystemErrorText(kUnknownError),
              (Said{L"エラー コード 536936447", L"Error code 536936447"}.Expected()));
    // Builds the exception directly, without a window. The English text ends in a space because
    // the system's reason is appended to it.
    const classlib::Exception error = classlib::WindowCreationError(L"Classlib", kUnknownError);
    EXPECT_EQ(error.Message(), (Said{L"ウィンドウ「Classlib」を作成できません (CreateWindowExW)。",
                                     L"Cannot create the window \"Classlib\" (CreateWindowExW). "}
                                    .Expected()) +
                                   classlib::SystemErrorText(kUnknownError));
}

// The command for selected items: its menu item, the window's line, the
// reasons and the failure box.
TEST(UiLanguage, SelectedItems) {
    // The registry names the text in ZOLT.exe, whoever registered; the shell
    // reads it from there in the user's language.
    const test_support::ScratchKey root;
    const std::wstring setupExe = test_support::ProgramPath(test_support::kSetupExe);
    ASSERT_TRUE(setup_tool::RegisterContextMenu(L"R", setupExe, root.Get()).empty());
    const std::optional<std::wstring> menuText =
        test_support::RegistryString(root.Get(), setup_tool::kFileSelectionVerb.verb, L"MUIVerb");
    ASSERT_TRUE(menuText.has_value());
    EXPECT_EQ(menuText, L"@" + test_support::ProgramPath(test_support::kZoltExe) + L",-640");
    wchar_t shown[256] = L"";
    ASSERT_EQ(::SHLoadIndirectString(menuText->c_str(), shown, std::size(shown), nullptr), S_OK) << *menuText;
    EXPECT_EQ(std::wstring(shown),
              (Said{L"新しいフォルダーにまとめる (ZOLT)", L"Move into new folder (ZOLT)"}.Expected()));

    ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT window tests", false));
    const test_support::ScratchFolder scratch;
    const std::unique_ptr<folder_tool::TMainForm> form(classlib::CreateForm<folder_tool::TMainForm>(
        nullptr, folder_tool::TProgramStart{true, {}, {scratch.Path() + L"\\a", scratch.Path() + L"\\b"}}));
    form->Show();
    ExpectShown(form->EditItems, {L"2 個の項目を移動します", L"Moves 2 items"});
    EXPECT_EQ(folder_tool::MoveSummary(folder_tool::SplitSelection({L"C:\\t\\a"})),
              (Said{L"a を移動します", L"Moves a"}.Expected()));

    const auto exists = [](const std::wstring&) { return folder_tool::TPathKind::Folder; };
    const folder_tool::TSelectedItems items = folder_tool::SplitSelection({L"C:\\t\\a"});
    EXPECT_EQ(folder_tool::JudgeNameForItems(items, L"a", exists).Reason,
              (Said{L"選択した項目と同じ名前は使えません", L"A selected item already has this name"}.Expected()));
    EXPECT_EQ(folder_tool::SplitSelection({L"C:\\t\\a", L"C:\\u\\b"}).Problem,
              (Said{L"選択した項目が 1 つのフォルダーにありません", L"The selected items are not all in one folder"}
                   .Expected()));
    EXPECT_EQ(folder_tool::SplitSelection({L"C:\\"}).Problem,
              (Said{L"移動できない項目が含まれています", L"Some of the selected items cannot be moved"}.Expected()));

    const auto width = [](std::wstring_view text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(folder_tool::MoveFailedText({L"C:\\t\\a"}, 1000, width),
              (Said{L"C:\\t\\a\r\n移動できません。", L"Could not move:\r\nC:\\t\\a"}.Expected()));
}

}  // namespace

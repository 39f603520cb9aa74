// Setup_ZOLT.exe worked from outside, then the verb it writes used the way
// Explorer uses it, against the test prefix's real HKEY_CLASSES_ROOT.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classlib/system/error_text.h"
#include "classlib/system/unique_handle.h"
#include "setup_tool/context_menu.h"
#include "setup_tool/install_scope.h"
#include "setup_tool/verb_keys.h"
#include "tests/support/process.h"
#include "tests/support/program_start.h"
#include "tests/support/registry_value.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_window.h"

namespace {

using namespace test_support;
using setup_tool::kAllVerbs;
using setup_tool::kDesktopBackgroundVerb;
using setup_tool::kDirectoryBackgroundVerb;
using setup_tool::kDirectoryVerb;
using setup_tool::kDriveVerb;
using setup_tool::TInstallScope;
using setup_tool::VerbKeys;

constexpr DWORD kExitTimeoutMs = 15000;
// A user's own classes, and the machine's, which HKEY_CLASSES_ROOT writes reach.
constexpr wchar_t kUserClasses[] = L"Software\\Classes";
constexpr wchar_t kParents[][32] = {L"Directory\\Shell", L"Drive\\Shell", L"Directory\\Background\\Shell",
                                    L"DesktopBackground\\Shell"};

std::wstring ClassesRootString(const wchar_t* path) {
    return RegistryString(HKEY_CLASSES_ROOT, path).value_or(L"(none)");
}

// The setup program's window and its controls, told apart by kind and caption.
struct SetupWindow {
    HWND top = nullptr;
    HWND scope = nullptr;
    HWND reg = nullptr;
    HWND unreg = nullptr;
    HWND letter = nullptr;
};

SetupWindow FindSetupWindow(const Process& setup) {
    SetupWindow window;
    window.top = WaitForReadyWindow(setup);
    if (window.top == nullptr) return window;
    for (HWND child : ChildWindows(window.top)) {
        const std::wstring kind = ClassNameOf(child);
        if (kind == L"ClasslibEdit") window.letter = child;
        if (kind == L"ClasslibLabel") window.scope = child;
        if (kind != L"ClasslibButton") continue;
        const std::wstring caption = WindowText(child);
        if (caption == L"レジストリに登録") window.reg = child;
        if (caption == L"レジストリから削除") window.unreg = child;
    }
    return window;
}

// What Explorer does with the verb: the folder's path in place of the placeholder.
std::wstring CommandFor(const VerbKeys& verb, const std::wstring& folder) {
    std::wstring line = ClassesRootString(verb.command);
    const std::size_t placeholder = line.find(verb.placeholder);
    if (placeholder != std::wstring::npos) line.replace(placeholder, 2, folder);
    return line;
}

void Register(const wchar_t* letter, const std::wstring& setupExePath) {
    EXPECT_TRUE(setup_tool::RegisterFor(TInstallScope::AllUsers, letter, setupExePath).empty());
}

// Below a user's own classes key.
std::wstring UserClassesPath(const wchar_t* path) { return std::wstring(kUserClasses) + L"\\" + path; }

// Every verb key of one place as it stands.
std::vector<std::optional<std::wstring>> ReadVerbs(HKEY root, const std::wstring& prefix) {
    std::vector<std::optional<std::wstring>> values;
    for (const VerbKeys& verb : kAllVerbs) {
        values.push_back(RegistryString(root, prefix + verb.verb));
        values.push_back(RegistryString(root, prefix + verb.command));
    }
    return values;
}

// Clicks Register and reads the box that it brings, captioned Setup_ZOLT,
// then dismisses it; nothing when no box comes.
std::optional<std::wstring> BoxAfterRegister(const Process& setup, const SetupWindow& window) {
    ::PostMessageW(window.reg, BM_CLICK, 0, 0);
    const HWND box = WaitForMessageBox(setup.Id());
    if (box == nullptr) return std::nullopt;
    EXPECT_EQ(WindowText(box), L"Setup_ZOLT");
    std::wstring text = MessageBoxText(box);
    DismissMessageBox(box);
    return text;
}

void ClickAndWait(Process& setup, HWND button) {
    ::PostMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));
}

// Both places are cleared before and after each test.
class SetupProgram : public testing::Test {
protected:
    void SetUp() override { EXPECT_TRUE(setup_tool::UnregisterFor(TInstallScope::AllUsers).empty()); }
    void TearDown() override { EXPECT_TRUE(setup_tool::UnregisterFor(TInstallScope::AllUsers).empty()); }
};

TEST(SetupManifest, AsksForTheHighestRightsTheUserHas) {
    const std::string manifest = ProgramManifest(kSetupExe);
    ASSERT_FALSE(manifest.empty());

    const std::size_t element = manifest.find("<requestedExecutionLevel ");
    ASSERT_NE(element, std::string::npos);
    const std::size_t level = manifest.find(" level=\"", element);
    ASSERT_LT(level, manifest.find('>', element));
    const std::size_t value = level + std::char_traits<char>::length(" level=\"");
    EXPECT_EQ(manifest.substr(value, manifest.find('"', value) - value), "highestAvailable");
    EXPECT_EQ(manifest.find("<requestedExecutionLevel ", element + 1), std::string::npos);
}

TEST_F(SetupProgram, RegistersTheLetterAndExplorerStartsZoltOnTheFolder) {
    {
        Process setup = StartProgram(kSetupExe);
        const SetupWindow window = FindSetupWindow(setup);
        ASSERT_NE(window.reg, nullptr);
        ASSERT_NE(window.letter, nullptr);
        EXPECT_EQ(WindowText(window.letter), L"R");
        const std::wstring letter = L"Q";
        ::SendMessageW(window.letter, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(letter.c_str()));
        ::PostMessageW(window.reg, BM_CLICK, 0, 0);
        EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));
    }
    const std::wstring zolt = Quoted(ProgramPath(kZoltExe));
    for (const VerbKeys& verb : kAllVerbs) {
        EXPECT_EQ(ClassesRootString(verb.verb), L"ZOLT(&Q)") << verb.verb;
        EXPECT_EQ(ClassesRootString(verb.command), zolt + L" " + Quoted(verb.placeholder)) << verb.command;
    }

    ScratchFolder scratch;
    const std::wstring spaced = scratch.Path() + L"\\新しい フォルダ";
    ASSERT_TRUE(::CreateDirectoryW(spaced.c_str(), nullptr));
    struct Case {
        const VerbKeys& verb;
        std::wstring folder;
    };
    const Case cases[] = {
        {kDirectoryVerb, scratch.Path()},
        {kDirectoryVerb, spaced},
        {kDriveVerb, L"C:\\"},
        {kDirectoryBackgroundVerb, spaced},
        {kDirectoryBackgroundVerb, L"C:\\"},
        {kDesktopBackgroundVerb, scratch.Path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "verb " << c.verb.verb << ", folder of " << c.folder.size()
                                        << " characters");
        Process started(CommandFor(c.verb, c.folder));
        const ZoltWindow window = ZoltWindowOf(WaitForReadyWindow(started));
        ASSERT_NE(window.top, nullptr) << "ZOLT did not open";
        EXPECT_EQ(WindowText(window.top), L"ZOLT");
        ASSERT_NE(window.path, nullptr);
        EXPECT_TRUE(WindowText(window.path) == c.folder) << "the path line should show the folder as given";
        ::PostMessageW(window.top, WM_CLOSE, 0, 0);
        EXPECT_EQ(started.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));
    }
}

TEST_F(SetupProgram, RemoveDeletesEveryVerbAndNothingAboveThem) {
    Register(L"R", ProgramPath(kSetupExe));
    ASSERT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDesktopBackgroundVerb.command));

    Process setup = StartProgram(kSetupExe);
    const SetupWindow window = FindSetupWindow(setup);
    ASSERT_NE(window.unreg, nullptr);
    ::PostMessageW(window.unreg, BM_CLICK, 0, 0);
    EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));

    for (const VerbKeys& verb : kAllVerbs) EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, verb.verb)) << verb.verb;
    for (const wchar_t* parent : kParents) EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, parent)) << parent;
}

// Without elevation the verbs go to the user's own classes, written there and
// not through HKEY_CLASSES_ROOT, which would reach the machine's; a verb for
// all users stays as it was, through registration and removal.
TEST_F(SetupProgram, AStandardUserRegistersAndRemovesForThemselvesOnly) {
    Register(L"A", L"C:\\Elsewhere\\Setup_ZOLT.exe");
    const auto allUsers = ReadVerbs(HKEY_CLASSES_ROOT, L"");
    {
        Process setup = StartProgramWithoutElevation(kSetupExe);
        const SetupWindow window = FindSetupWindow(setup);
        ASSERT_NE(window.scope, nullptr);
        ASSERT_NE(window.reg, nullptr);
        EXPECT_EQ(WindowText(window.scope), L"このユーザーだけに登録します");
        const std::wstring letter = L"U";
        ::SendMessageW(window.letter, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(letter.c_str()));
        ClickAndWait(setup, window.reg);
    }
    const std::wstring zolt = Quoted(ProgramPath(kZoltExe));
    for (const VerbKeys& verb : kAllVerbs) {
        EXPECT_EQ(RegistryString(HKEY_CURRENT_USER, UserClassesPath(verb.verb)), L"ZOLT(&U)") << verb.verb;
        EXPECT_EQ(RegistryString(HKEY_CURRENT_USER, UserClassesPath(verb.command)),
                  zolt + L" " + Quoted(verb.placeholder))
            << verb.command;
    }
    EXPECT_EQ(ReadVerbs(HKEY_CLASSES_ROOT, L""), allUsers);
    EXPECT_EQ(ReadVerbs(HKEY_LOCAL_MACHINE, UserClassesPath(L"")), allUsers);

    Process setup = StartProgramWithoutElevation(kSetupExe);
    const SetupWindow window = FindSetupWindow(setup);
    ASSERT_NE(window.unreg, nullptr);
    ClickAndWait(setup, window.unreg);
    for (const VerbKeys& verb : kAllVerbs) {
        EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, UserClassesPath(verb.verb))) << verb.verb;
    }
    for (const wchar_t* parent : kParents) {
        EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, UserClassesPath(parent))) << parent;
    }
    EXPECT_EQ(ReadVerbs(HKEY_CLASSES_ROOT, L""), allUsers);
}

// An administrator's removal leaves no verb of ZOLT in their menus: neither
// the machine's nor one they registered for themselves before.
TEST_F(SetupProgram, AnAdministratorRegistersForAllUsersAndRemovesBothPlaces) {
    {
        Process setup = StartProgram(kSetupExe);
        const SetupWindow window = FindSetupWindow(setup);
        ASSERT_NE(window.scope, nullptr);
        ASSERT_NE(window.reg, nullptr);
        EXPECT_EQ(WindowText(window.scope), L"すべてのユーザーに登録します");
        ClickAndWait(setup, window.reg);
    }
    for (const VerbKeys& verb : kAllVerbs) {
        EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, UserClassesPath(verb.verb)), L"ZOLT(&R)") << verb.verb;
        EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, UserClassesPath(verb.verb))) << verb.verb;
    }

    EXPECT_TRUE(setup_tool::RegisterFor(TInstallScope::ThisUser, L"U", ProgramPath(kSetupExe)).empty());
    Process setup = StartProgram(kSetupExe);
    const SetupWindow window = FindSetupWindow(setup);
    ASSERT_NE(window.unreg, nullptr);
    ClickAndWait(setup, window.unreg);
    for (const VerbKeys& verb : kAllVerbs) {
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, verb.verb)) << verb.verb;
        EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, UserClassesPath(verb.verb))) << verb.verb;
    }
    for (const wchar_t* parent : kParents) {
        EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, parent)) << parent;
        EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, UserClassesPath(parent))) << parent;
    }
}

// Started alone, as Explorer starts it from inside a zip, the setup writes no
// verb that would name a ZOLT.exe that is not there, says so and stays open;
// its removal still works.
TEST_F(SetupProgram, ALoneSetupRegistersNothingAndStillRemoves) {
    Register(L"R", ProgramPath(kSetupExe));
    const auto before = ReadVerbs(HKEY_CLASSES_ROOT, L"");
    ScratchFolder alone;
    const std::wstring copy = alone.Path() + L"\\Setup_ZOLT.exe";
    ASSERT_TRUE(::CopyFileW(ProgramPath(kSetupExe).c_str(), copy.c_str(), TRUE));

    Process setup(Quoted(copy));
    const SetupWindow window = FindSetupWindow(setup);
    ASSERT_NE(window.reg, nullptr);
    const std::optional<std::wstring> box = BoxAfterRegister(setup, window);
    ASSERT_TRUE(box.has_value());
    EXPECT_NE(box->find(L"1 つのフォルダーに展開して"), std::wstring::npos) << *box;
    EXPECT_EQ(setup.WaitForExit(0), std::nullopt) << "the window should stay for Unregister";
    EXPECT_TRUE(::IsWindowVisible(window.top));
    EXPECT_EQ(ReadVerbs(HKEY_CLASSES_ROOT, L""), before);
    EXPECT_EQ(ClassesRootString(setup_tool::kSelectionServerKey), Quoted(ProgramPath(kZoltExe)));

    ClickAndWait(setup, window.unreg);
    for (const VerbKeys& verb : kAllVerbs) EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, verb.verb)) << verb.verb;
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, setup_tool::kSelectionClassKey));
}

// Closing by the title bar leaves the registry as it was, registered or not,
// whatever letter stands in the field.
TEST_F(SetupProgram, TitleBarCloseWritesAndRemovesNothing) {
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "verb registered before" : "no verb before");
        if (registered) Register(L"R", L"C:\\Elsewhere\\Setup_ZOLT.exe");
        const auto before = ReadVerbs(HKEY_CLASSES_ROOT, L"");

        Process setup = StartProgram(kSetupExe);
        const SetupWindow window = FindSetupWindow(setup);
        ASSERT_NE(window.letter, nullptr);
        const std::wstring letter = L"Z";
        ::SendMessageW(window.letter, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(letter.c_str()));
        ::PostMessageW(window.top, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));

        EXPECT_EQ(ReadVerbs(HKEY_CLASSES_ROOT, L""), before);
        EXPECT_EQ(RegistryKeyExists(HKEY_CLASSES_ROOT, kDirectoryVerb.verb), registered);
    }
}

// A volatile verb key takes no lasting key below it: the drive's command
// cannot be made, and the program says so before it closes, having written
// the rest.
TEST_F(SetupProgram, AKeyThatCannotBeWrittenIsShownThenTheWindowCloses) {
    {
        classlib::UniqueHkey verb;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CLASSES_ROOT, kDriveVerb.verb, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                                    nullptr, verb.put(), nullptr),
                  ERROR_SUCCESS);
    }
    Process setup = StartProgram(kSetupExe);
    const SetupWindow window = FindSetupWindow(setup);
    ASSERT_NE(window.reg, nullptr);
    EXPECT_EQ(BoxAfterRegister(setup, window),
              L"レジストリ キーに書き込めません。\r\n"
              L"HKEY_LOCAL_MACHINE\\Software\\Classes\\Drive\\Shell\\ZOLT\\command（" +
                  classlib::SystemErrorText(ERROR_CHILD_MUST_BE_VOLATILE) + L"）");
    EXPECT_EQ(setup.WaitForExit(kExitTimeoutMs), std::optional<DWORD>(0));

    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDriveVerb.command));
    for (const VerbKeys& verb : kAllVerbs) EXPECT_EQ(ClassesRootString(verb.verb), L"ZOLT(&R)") << verb.verb;
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, kDesktopBackgroundVerb.command));
}

}  // namespace

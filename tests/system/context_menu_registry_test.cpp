// The verb's registration against a scratch key standing in for
// a classes key, so the machine's own verb is never touched.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "classlib/system/unique_handle.h"
#include "setup_tool/context_menu.h"
#include "setup_tool/verb_keys.h"
#include "tests/support/registry_value.h"
#include "tests/support/scratch_key.h"

namespace {

using classlib::UniqueHkey;
using setup_tool::kAllSelectionVerbs;
using setup_tool::kAllVerbs;
using setup_tool::kDirectoryBackgroundVerb;
using setup_tool::kDirectoryVerb;
using setup_tool::kDriveVerb;
using setup_tool::KeyFailure;
using setup_tool::kFileSelectionVerb;
using setup_tool::kSelectionClassKey;
using setup_tool::kSelectionServerKey;
using setup_tool::SelectionVerbKeys;
using setup_tool::VerbKeys;

constexpr wchar_t kSibling[] = L"Directory\\Shell\\ZOLT_test_sibling";
constexpr wchar_t kToolsSetup[] = L"C:\\Tools\\Setup_ZOLT.exe";
constexpr wchar_t kToolsCommand[] = L"\"C:\\Tools\\ZOLT.exe\" \"%1\"";
constexpr wchar_t kToolsBackgroundCommand[] = L"\"C:\\Tools\\ZOLT.exe\" \"%V\"";
constexpr wchar_t kParents[][32] = {L"Directory\\Shell", L"Drive\\Shell", L"Directory\\Background\\Shell",
                                    L"DesktopBackground\\Shell"};

// Keeps the whole-key access of everyone off a key until the object goes; it
// holds the key open to give the access back.
class DeniedKey {
public:
    DeniedKey(HKEY root, const wchar_t* path) {
        EXPECT_EQ(::RegOpenKeyExW(root, path, 0, READ_CONTROL | WRITE_DAC, key_.put()), ERROR_SUCCESS) << path;
        SetEveryone(false);
    }
    ~DeniedKey() { SetEveryone(true); }

private:
    void SetEveryone(bool allowed) {
        BYTE sid[SECURITY_MAX_SID_SIZE];
        DWORD sidSize = sizeof(sid);
        ASSERT_TRUE(::CreateWellKnownSid(WinWorldSid, nullptr, sid, &sidSize));
        alignas(DWORD) BYTE aclBuffer[256];
        auto* acl = reinterpret_cast<ACL*>(aclBuffer);
        ASSERT_TRUE(::InitializeAcl(acl, sizeof(aclBuffer), ACL_REVISION));
        ASSERT_TRUE(allowed ? ::AddAccessAllowedAce(acl, ACL_REVISION, KEY_ALL_ACCESS, sid)
                            : ::AddAccessDeniedAce(acl, ACL_REVISION, KEY_ALL_ACCESS & ~READ_CONTROL, sid));
        SECURITY_DESCRIPTOR descriptor;
        ASSERT_TRUE(::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
        ASSERT_TRUE(::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE));
        ASSERT_EQ(::RegSetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
    }

    UniqueHkey key_;
};

class ContextMenuRegistryTest : public ::testing::Test {
protected:
    HKEY Root() const { return scratch_.Get(); }

    std::optional<std::wstring> Read(const std::wstring& path, const wchar_t* name = L"") const {
        return test_support::RegistryString(Root(), path, name);
    }
    bool Exists(const std::wstring& path) const { return test_support::RegistryKeyExists(Root(), path); }

    void SetValue(const std::wstring& path, const wchar_t* name, const std::wstring& data) const {
        UniqueHkey key;
        ASSERT_EQ(::RegCreateKeyExW(Root(), path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(::RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                   static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    // Subkeys and values of a key.
    std::pair<DWORD, DWORD> Counts(const wchar_t* path) const {
        UniqueHkey key;
        DWORD subkeys = 0, values = 0;
        EXPECT_EQ(::RegOpenKeyExW(Root(), path, 0, KEY_READ, key.put()), ERROR_SUCCESS);
        EXPECT_EQ(::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                                     nullptr, nullptr, nullptr),
                  ERROR_SUCCESS);
        return {subkeys, values};
    }

    std::vector<KeyFailure> Register(std::wstring_view accelerator, std::wstring_view setupExePath) const {
        return setup_tool::RegisterContextMenu(accelerator, setupExePath, Root());
    }
    std::vector<KeyFailure> Unregister() const { return setup_tool::UnregisterContextMenu(Root()); }

    // The menu text on every verb key; the command line on the folder and
    // drive verbs, and the same with %V on the two background verbs.
    void ExpectVerb(const std::wstring& menuText, const std::wstring& commandLine,
                    const std::wstring& backgroundCommandLine) const {
        for (const VerbKeys& verb : kAllVerbs) {
            EXPECT_EQ(Read(verb.verb), menuText) << verb.verb;
            const bool background = std::wstring_view(verb.placeholder) == L"%V";
            EXPECT_EQ(Read(verb.command), background ? backgroundCommandLine : commandLine) << verb.command;
        }
    }
    void ExpectVerb(const std::wstring& menuText, const std::wstring& commandLine) const {
        std::wstring background = commandLine;
        background.replace(background.rfind(L"%1"), 2, L"%V");
        ExpectVerb(menuText, commandLine, background);
    }

    test_support::ScratchKey scratch_;
};

TEST_F(ContextMenuRegistryTest, RegisterWritesOnlyTheDefaultValuesOfTheVerbKeys) {
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());

    ExpectVerb(L"ZOLT(&R)", kToolsCommand, kToolsBackgroundCommand);
    for (const VerbKeys& verb : kAllVerbs) {
        EXPECT_EQ(Counts(verb.verb), std::make_pair(1ul, 1ul)) << verb.verb;
        EXPECT_EQ(Counts(verb.command), std::make_pair(0ul, 1ul)) << verb.command;
    }
}

TEST_F(ContextMenuRegistryTest, RegisterWritesLetterAndPathAsGiven) {
    struct Case {
        const wchar_t* accelerator;
        const wchar_t* setupExePath;
        const wchar_t* menuText;
        const wchar_t* commandLine;
    };
    const Case cases[] = {
        {L"", L"C:\\Program Files\\ZOLT Tools\\Setup_ZOLT.exe", L"ZOLT(&)",
         L"\"C:\\Program Files\\ZOLT Tools\\ZOLT.exe\" \"%1\""},
        {L"7", L"D:\\Setup_ZOLT.exe", L"ZOLT(&7)", L"\"D:\\ZOLT.exe\" \"%1\""},
        {L" ", kToolsSetup, L"ZOLT(& )", kToolsCommand},
        {L"&", kToolsSetup, L"ZOLT(&&)", kToolsCommand},
        {L"\U0001F600", kToolsSetup, L"ZOLT(&\U0001F600)", kToolsCommand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        EXPECT_TRUE(Register(c.accelerator, c.setupExePath).empty());
        ExpectVerb(c.menuText, c.commandLine);
    }
}

TEST_F(ContextMenuRegistryTest, RegisteringAgainRewritesFromTheNewInputsOnly) {
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());
    ExpectVerb(L"ZOLT(&R)", kToolsCommand);

    EXPECT_TRUE(Register(L"Z", kToolsSetup).empty());
    ExpectVerb(L"ZOLT(&Z)", kToolsCommand);

    EXPECT_TRUE(Register(L"Z", L"E:\\Moved\\Setup_ZOLT.exe").empty());
    ExpectVerb(L"ZOLT(&Z)", L"\"E:\\Moved\\ZOLT.exe\" \"%1\"");
}

TEST_F(ContextMenuRegistryTest, RegisterKeepsValuesAlreadyInTheKeys) {
    SetValue(kDirectoryVerb.verb, L"Icon", L"shell32.dll,3");
    SetValue(kDriveVerb.command, L"", L"old command");
    SetValue(kDriveVerb.command, L"Extra", L"kept");

    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());

    ExpectVerb(L"ZOLT(&R)", kToolsCommand);
    EXPECT_EQ(Read(kDirectoryVerb.verb, L"Icon"), L"shell32.dll,3");
    EXPECT_EQ(Read(kDriveVerb.command, L"Extra"), L"kept");
}

TEST_F(ContextMenuRegistryTest, UnregisterRemovesWholeVerbKeysAndNothingAround) {
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());
    SetValue(kDirectoryVerb.verb, L"Icon", L"shell32.dll,3");
    SetValue(std::wstring(kDirectoryVerb.command) + L"\\deeper\\deepest", L"Leaf", L"x");
    SetValue(std::wstring(kDriveVerb.verb) + L"\\other", L"", L"y");
    SetValue(kSibling, L"", L"a neighbour");

    EXPECT_TRUE(Unregister().empty());

    for (const VerbKeys& verb : kAllVerbs) EXPECT_FALSE(Exists(verb.verb)) << verb.verb;
    for (const wchar_t* parent : kParents) EXPECT_TRUE(Exists(parent)) << parent;
    EXPECT_EQ(Read(kSibling), L"a neighbour");
}

TEST_F(ContextMenuRegistryTest, UnregisterSkipsAVerbThatIsMissing) {
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());
    ASSERT_EQ(::RegDeleteTreeW(Root(), kDirectoryVerb.verb), ERROR_SUCCESS);

    EXPECT_TRUE(Unregister().empty());
    for (const VerbKeys& verb : kAllVerbs) EXPECT_FALSE(Exists(verb.verb)) << verb.verb;

    // No verb left: nothing happens and nothing is reported.
    EXPECT_TRUE(Unregister().empty());
    for (const wchar_t* parent : kParents) EXPECT_TRUE(Exists(parent)) << parent;
}

// Whether the command below a verb key that cannot be opened can be made
// depends on the system (Wine makes it); the verb key itself is reported.
TEST_F(ContextMenuRegistryTest, RegisterReportsTheKeysItCannotWriteAndWritesTheOthers) {
    SetValue(kDriveVerb.verb, L"", L"old menu text");
    std::vector<KeyFailure> failures;
    {
        const DeniedKey denied(Root(), kDriveVerb.verb);
        failures = Register(L"R", kToolsSetup);
    }
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures[0], (KeyFailure{kDriveVerb.verb, ERROR_ACCESS_DENIED}));
    for (const KeyFailure& failure : failures) {
        EXPECT_TRUE(failure.keyPath == kDriveVerb.verb || failure.keyPath == kDriveVerb.command) << failure.keyPath;
    }

    EXPECT_EQ(Read(kDriveVerb.verb), L"old menu text");
    for (const VerbKeys& verb : {kDirectoryVerb, kDirectoryBackgroundVerb, setup_tool::kDesktopBackgroundVerb}) {
        EXPECT_EQ(Read(verb.verb), L"ZOLT(&R)") << verb.verb;
        EXPECT_TRUE(Read(verb.command).has_value()) << verb.command;
    }
}

TEST_F(ContextMenuRegistryTest, UnregisterReportsTheVerbsItCannotRemoveAndRemovesTheOthers) {
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());
    std::vector<KeyFailure> failures;
    {
        // One verb key that cannot be opened, one whose command cannot be deleted.
        const DeniedKey deniedVerb(Root(), kDriveVerb.verb);
        const DeniedKey deniedCommand(Root(), kDirectoryBackgroundVerb.command);
        failures = Unregister();
    }
    EXPECT_EQ(failures, (std::vector<KeyFailure>{{kDriveVerb.verb, ERROR_ACCESS_DENIED},
                                                 {kDirectoryBackgroundVerb.verb, ERROR_ACCESS_DENIED}}));
    EXPECT_TRUE(Exists(kDriveVerb.verb));
    EXPECT_TRUE(Exists(kDirectoryBackgroundVerb.command));
    EXPECT_FALSE(Exists(kDirectoryVerb.verb));
    EXPECT_FALSE(Exists(setup_tool::kDesktopBackgroundVerb.verb));
}

// The menu text names ZOLT's own string table, read in each user's language.
TEST_F(ContextMenuRegistryTest, RegisterWritesTheCommandOnSelectedItemsAndTheClassThatServesIt) {
    EXPECT_TRUE(Register(L"R", L"C:\\Program Files\\ZOLT\\Setup_ZOLT.exe").empty());

    for (const SelectionVerbKeys& verb : kAllSelectionVerbs) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(verb.verb)));
        EXPECT_EQ(Read(verb.verb, L"MUIVerb"), L"@C:\\Program Files\\ZOLT\\ZOLT.exe,-640");
        EXPECT_EQ(Read(verb.verb, L"MultiSelectModel"), L"Player");
        EXPECT_EQ(Read(verb.dropTarget, L"CLSID"), L"{56F1BB29-B75B-45E9-964C-692830CE1DE4}");
        EXPECT_EQ(Counts(verb.verb), std::make_pair(1ul, 2ul));
        EXPECT_EQ(Counts(verb.dropTarget), std::make_pair(0ul, 1ul));
    }
    EXPECT_EQ(Read(kSelectionClassKey), L"ZOLT");
    EXPECT_EQ(Read(kSelectionServerKey), L"\"C:\\Program Files\\ZOLT\\ZOLT.exe\"");
    EXPECT_EQ(Counts(kSelectionServerKey), std::make_pair(0ul, 1ul));
    // Not on drives or backgrounds.
    EXPECT_FALSE(Exists(L"Drive\\Shell\\ZOLTSelection"));
    EXPECT_FALSE(Exists(L"Directory\\Background\\Shell\\ZOLTSelection"));
}

// Another program's handler class or installer descriptor below a command
// key would run instead of ZOLT's command; its other values stay.
TEST_F(ContextMenuRegistryTest, RegisterRemovesWhatWouldRunInsteadOfZoltsCommand) {
    for (const VerbKeys& verb : kAllVerbs) {
        SetValue(verb.command, L"DelegateExecute", L"{11111111-2222-3333-4444-555555555555}");
        SetValue(verb.command, L"command", L"descriptor of another program");
        SetValue(verb.command, L"Extra", L"kept");
    }

    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());

    ExpectVerb(L"ZOLT(&R)", kToolsCommand, kToolsBackgroundCommand);
    for (const VerbKeys& verb : kAllVerbs) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(verb.command)));
        EXPECT_FALSE(Read(verb.command, L"DelegateExecute").has_value());
        EXPECT_FALSE(Read(verb.command, L"command").has_value());
        EXPECT_EQ(Read(verb.command, L"Extra"), L"kept");
    }
}

TEST_F(ContextMenuRegistryTest, UnregisterRemovesTheCommandOnSelectedItemsAndItsClassButNoParent) {
    const std::wstring neighbour = L"CLSID\\{00000000-0000-0000-0000-000000000001}";
    SetValue(neighbour, L"", L"a neighbour");
    EXPECT_TRUE(Register(L"R", kToolsSetup).empty());
    SetValue(kSelectionServerKey, L"ThreadingModel", L"added later");

    EXPECT_TRUE(Unregister().empty());

    for (const SelectionVerbKeys& verb : kAllSelectionVerbs) EXPECT_FALSE(Exists(verb.verb)) << verb.verb;
    EXPECT_FALSE(Exists(kSelectionClassKey));
    for (const wchar_t* parent : {L"*\\Shell", L"Directory\\Shell", L"CLSID"}) EXPECT_TRUE(Exists(parent)) << parent;
    EXPECT_EQ(Read(neighbour), L"a neighbour");
    // Nothing left: nothing to report.
    EXPECT_TRUE(Unregister().empty());
}

TEST_F(ContextMenuRegistryTest, TheCommandOnSelectedItemsReportsTheKeysItCannotHandleAsTheVerbsDo) {
    SetValue(kFileSelectionVerb.dropTarget, L"CLSID", L"old");
    std::vector<KeyFailure> failures;
    {
        const DeniedKey denied(Root(), kFileSelectionVerb.dropTarget);
        failures = Register(L"R", kToolsSetup);
    }
    EXPECT_EQ(failures, (std::vector<KeyFailure>{{kFileSelectionVerb.dropTarget, ERROR_ACCESS_DENIED}}));
    EXPECT_EQ(Read(kFileSelectionVerb.dropTarget, L"CLSID"), L"old");
    EXPECT_EQ(Read(kSelectionServerKey), L"\"C:\\Tools\\ZOLT.exe\"");

    {
        const DeniedKey denied(Root(), kSelectionClassKey);
        failures = Unregister();
    }
    EXPECT_EQ(failures, (std::vector<KeyFailure>{{kSelectionClassKey, ERROR_ACCESS_DENIED}}));
    EXPECT_TRUE(Exists(kSelectionClassKey));
    for (const SelectionVerbKeys& verb : kAllSelectionVerbs) EXPECT_FALSE(Exists(verb.verb)) << verb.verb;
}

}  // namespace

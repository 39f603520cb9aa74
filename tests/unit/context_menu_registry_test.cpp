// Runs against the test prefix's real HKEY_CLASSES_ROOT.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classlib/system/unique_handle.h"
#include "setup_tool/context_menu.h"

namespace {

using classlib::UniqueHkey;

constexpr wchar_t kDirectoryVerb[] = L"Directory\\Shell\\ZOLT";
constexpr wchar_t kDirectoryCommand[] = L"Directory\\Shell\\ZOLT\\command";
constexpr wchar_t kDriveVerb[] = L"Drive\\Shell\\ZOLT";
constexpr wchar_t kDriveCommand[] = L"Drive\\Shell\\ZOLT\\command";
constexpr wchar_t kSibling[] = L"Directory\\Shell\\ZOLT_test_sibling";
constexpr wchar_t kToolsSetup[] = L"C:\\Tools\\Setup_ZOLT.exe";
constexpr wchar_t kToolsCommand[] = L"\"C:\\Tools\\ZOLT.exe\" \"%1\"";

bool KeyExists(const wchar_t* path) {
    UniqueHkey key;
    return ::RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

UniqueHkey CreateKey(const std::wstring& path) {
    UniqueHkey key;
    EXPECT_EQ(
        ::RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
        ERROR_SUCCESS)
        << path;
    return key;
}

void SetValue(const std::wstring& path, const wchar_t* name, const std::wstring& data) {
    UniqueHkey key = CreateKey(path);
    ASSERT_EQ(::RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                               static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

// Reads a REG_SZ value and checks that its stored size counts exactly one
// terminating null.
std::optional<std::wstring> ReadString(const wchar_t* path, const wchar_t* name = L"") {
    UniqueHkey key;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_READ, key.put()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << path;
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\xFFFF');
    EXPECT_EQ(::RegQueryValueExW(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &size),
              ERROR_SUCCESS);
    const std::size_t chars = size / sizeof(wchar_t);
    EXPECT_EQ(size % sizeof(wchar_t), 0u) << path;
    EXPECT_TRUE(chars > 0 && data[chars - 1] == L'\0') << path << ": size leaves out the null";
    std::wstring text(data.data(), chars > 0 ? chars - 1 : 0);
    EXPECT_EQ(text.find(L'\0'), std::wstring::npos) << path << ": size counts more than one null";
    return text;
}

struct KeyCounts {
    DWORD subkeys = 0;
    DWORD values = 0;
};

KeyCounts Counts(const wchar_t* path) {
    UniqueHkey key;
    KeyCounts counts;
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_READ, key.put()), ERROR_SUCCESS);
    EXPECT_EQ(::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &counts.subkeys, nullptr, nullptr,
                                 &counts.values, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    return counts;
}

class ContextMenuRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveTestKeys(); }
    void TearDown() override { RemoveTestKeys(); }

    static void RemoveTestKeys() {
        for (const wchar_t* path : {kDirectoryVerb, kDriveVerb, kSibling}) {
            ::RegDeleteTreeW(HKEY_CLASSES_ROOT, path);
        }
    }

    static void ExpectVerb(const std::wstring& menuText, const std::wstring& commandLine) {
        EXPECT_EQ(ReadString(kDirectoryVerb), menuText);
        EXPECT_EQ(ReadString(kDriveVerb), menuText);
        EXPECT_EQ(ReadString(kDirectoryCommand), commandLine);
        EXPECT_EQ(ReadString(kDriveCommand), commandLine);
    }
};

TEST_F(ContextMenuRegistryTest, RegisterWritesOnlyTheFourDefaultValues) {
    setup_tool::RegisterContextMenu(L"R", kToolsSetup);

    ExpectVerb(L"ZOLT(&R)", kToolsCommand);
    for (const wchar_t* verb : {kDirectoryVerb, kDriveVerb}) {
        const KeyCounts counts = Counts(verb);
        EXPECT_EQ(counts.subkeys, 1u) << verb;
        EXPECT_EQ(counts.values, 1u) << verb;
    }
    for (const wchar_t* command : {kDirectoryCommand, kDriveCommand}) {
        const KeyCounts counts = Counts(command);
        EXPECT_EQ(counts.subkeys, 0u) << command;
        EXPECT_EQ(counts.values, 1u) << command;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        setup_tool::RegisterContextMenu(c.accelerator, c.setupExePath);
        ExpectVerb(c.menuText, c.commandLine);
    }
}

TEST_F(ContextMenuRegistryTest, RegisteringAgainRewritesFromTheNewInputsOnly) {
    setup_tool::RegisterContextMenu(L"R", kToolsSetup);
    setup_tool::RegisterContextMenu(L"R", kToolsSetup);
    ExpectVerb(L"ZOLT(&R)", kToolsCommand);

    setup_tool::RegisterContextMenu(L"Z", kToolsSetup);
    ExpectVerb(L"ZOLT(&Z)", kToolsCommand);

    setup_tool::RegisterContextMenu(L"Z", L"E:\\Moved\\Setup_ZOLT.exe");
    ExpectVerb(L"ZOLT(&Z)", L"\"E:\\Moved\\ZOLT.exe\" \"%1\"");
}

TEST_F(ContextMenuRegistryTest, RegisterKeepsValuesAlreadyInTheKeys) {
    SetValue(kDirectoryVerb, L"Icon", L"shell32.dll,3");
    SetValue(kDriveCommand, L"", L"old command");
    SetValue(kDriveCommand, L"Extra", L"kept");

    setup_tool::RegisterContextMenu(L"R", kToolsSetup);

    ExpectVerb(L"ZOLT(&R)", kToolsCommand);
    EXPECT_EQ(ReadString(kDirectoryVerb, L"Icon"), L"shell32.dll,3");
    EXPECT_EQ(ReadString(kDriveCommand, L"Extra"), L"kept");
}

TEST_F(ContextMenuRegistryTest, UnregisterRemovesWholeVerbKeysAndNothingAround) {
    setup_tool::RegisterContextMenu(L"R", kToolsSetup);
    SetValue(kDirectoryVerb, L"Icon", L"shell32.dll,3");
    SetValue(std::wstring(kDirectoryCommand) + L"\\deeper\\deepest", L"Leaf", L"x");
    SetValue(std::wstring(kDriveVerb) + L"\\other", L"", L"y");
    SetValue(kSibling, L"", L"a neighbour");

    setup_tool::UnregisterContextMenu();

    EXPECT_FALSE(KeyExists(kDirectoryVerb));
    EXPECT_FALSE(KeyExists(kDriveVerb));
    EXPECT_TRUE(KeyExists(L"Directory\\Shell"));
    EXPECT_TRUE(KeyExists(L"Drive\\Shell"));
    EXPECT_EQ(ReadString(kSibling), L"a neighbour");
}

TEST_F(ContextMenuRegistryTest, UnregisterSkipsAVerbThatIsMissing) {
    setup_tool::RegisterContextMenu(L"R", kToolsSetup);
    ASSERT_EQ(::RegDeleteTreeW(HKEY_CLASSES_ROOT, kDirectoryVerb), ERROR_SUCCESS);

    setup_tool::UnregisterContextMenu();
    EXPECT_FALSE(KeyExists(kDriveVerb));

    // Neither verb left: nothing happens and nothing is raised.
    setup_tool::UnregisterContextMenu();
    EXPECT_TRUE(KeyExists(L"Directory\\Shell"));
    EXPECT_TRUE(KeyExists(L"Drive\\Shell"));
}

}  // namespace

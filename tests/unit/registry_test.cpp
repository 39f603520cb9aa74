// TRegistry against a scratch key below HKEY_CURRENT_USER.
#include "classlib/system/registry.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/exception.h"
#include "classlib/system/unique_handle.h"

namespace {

using classlib::TRegistry;
using classlib::UniqueHkey;

constexpr wchar_t kScratch[] = L"Software\\ZOLT-registry-test";

bool Exists(HKEY root, const wchar_t* path) {
    UniqueHkey key;
    return ::RegOpenKeyExW(root, path, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kScratch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, root_.put(),
                                    nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        root_.reset();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
    }

    UniqueHkey root_;
};

TEST_F(RegistryTest, OpenKeyCreatesTheWholePathOnlyWhenAsked) {
    TRegistry registry(root_.get());
    EXPECT_FALSE(registry.OpenKey(L"a\\b\\c", false));
    EXPECT_FALSE(Exists(root_.get(), L"a"));

    EXPECT_TRUE(registry.OpenKey(L"a\\b\\c", true));
    registry.CloseKey();
    EXPECT_TRUE(Exists(root_.get(), L"a\\b\\c"));
    EXPECT_TRUE(registry.OpenKey(L"A\\B", false));
}

TEST_F(RegistryTest, WriteStringThrowsWhenTheKeyIsGone) {
    TRegistry registry(root_.get());
    ASSERT_TRUE(registry.OpenKey(L"doomed", true));
    ASSERT_EQ(::RegDeleteTreeW(root_.get(), L"doomed"), ERROR_SUCCESS);

    EXPECT_THROW(registry.WriteString(L"", L"text"), classlib::Exception);
    registry.CloseKey();
    EXPECT_THROW(registry.WriteString(L"", L"text"), classlib::Exception);
}

TEST_F(RegistryTest, DeleteKeyRemovesTheTreeButNeverTheRoot) {
    TRegistry registry(root_.get());
    ASSERT_TRUE(registry.OpenKey(L"tree\\x\\y", true));
    registry.WriteString(L"v", L"1");
    ASSERT_TRUE(registry.OpenKey(L"kept", true));
    registry.CloseKey();

    EXPECT_TRUE(registry.DeleteKey(L"tree"));
    EXPECT_FALSE(Exists(root_.get(), L"tree"));
    EXPECT_FALSE(registry.DeleteKey(L"tree"));

    EXPECT_FALSE(registry.DeleteKey(L""));
    EXPECT_TRUE(Exists(root_.get(), L"kept"));
}

}  // namespace

// TRegistry against a scratch key below HKEY_CURRENT_USER.
#include "classlib/system/registry.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/error_text.h"
#include "tests/support/registry_value.h"
#include "tests/support/scratch_key.h"

namespace {

using classlib::TRegistry;
using test_support::RegistryKeyExists;

class RegistryTest : public ::testing::Test {
protected:
    test_support::ScratchKey scratch_;
    const HKEY root_ = scratch_.Get();
};

TEST_F(RegistryTest, OpenKeyCreatesTheWholePathOnlyWhenAsked) {
    TRegistry registry(root_);
    EXPECT_FALSE(registry.OpenKey(L"a\\b\\c", false));
    EXPECT_FALSE(RegistryKeyExists(root_, L"a"));

    EXPECT_TRUE(registry.OpenKey(L"a\\b\\c", true));
    registry.CloseKey();
    EXPECT_TRUE(RegistryKeyExists(root_, L"a\\b\\c"));
    EXPECT_TRUE(registry.OpenKey(L"A\\B", false));
}

// The exception and LastError carry the system's code and its words.
TEST_F(RegistryTest, WriteStringThrowsWhenTheKeyIsGone) {
    TRegistry registry(root_);
    ASSERT_TRUE(registry.OpenKey(L"doomed", true));
    ASSERT_EQ(::RegDeleteTreeW(root_, L"doomed"), ERROR_SUCCESS);

    EXPECT_THROW(registry.WriteString(L"", L"text"), classlib::Exception);
    registry.CloseKey();
    try {
        registry.WriteString(L"", L"text");
        ADD_FAILURE() << "no exception with no key open";
    } catch (const classlib::ERegistryException& error) {
        EXPECT_EQ(error.ErrorCode(), ERROR_INVALID_HANDLE);
        EXPECT_EQ(registry.LastError(), ERROR_INVALID_HANDLE);
        EXPECT_EQ(error.Message(),
                  L"レジストリに値を書き込めません。" + classlib::SystemErrorText(ERROR_INVALID_HANDLE));
    }
}

TEST_F(RegistryTest, DeleteKeyRemovesTheTreeButNeverTheRoot) {
    TRegistry registry(root_);
    ASSERT_TRUE(registry.OpenKey(L"tree\\x\\y", true));
    registry.WriteString(L"v", L"1");
    ASSERT_TRUE(registry.OpenKey(L"kept", true));
    registry.CloseKey();

    EXPECT_TRUE(registry.DeleteKey(L"tree"));
    EXPECT_FALSE(RegistryKeyExists(root_, L"tree"));
    EXPECT_FALSE(registry.DeleteKey(L"tree"));

    EXPECT_FALSE(registry.DeleteKey(L""));
    EXPECT_TRUE(RegistryKeyExists(root_, L"kept"));
}

// The setup takes a missing value for one already removed, by this code.
TEST_F(RegistryTest, DeleteValueRemovesOneValueAndSaysWhenThereIsNone) {
    TRegistry registry(root_);
    ASSERT_TRUE(registry.OpenKey(L"k", true));
    registry.WriteString(L"gone", L"1");
    registry.WriteString(L"kept", L"2");

    EXPECT_TRUE(registry.DeleteValue(L"gone"));
    EXPECT_FALSE(test_support::RegistryString(root_, L"k", L"gone").has_value());
    EXPECT_EQ(test_support::RegistryString(root_, L"k", L"kept"), L"2");
    EXPECT_FALSE(registry.DeleteValue(L"gone"));
    EXPECT_EQ(registry.LastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace

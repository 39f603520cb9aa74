// What ties the command on selected items together: the class that setup
// registers is the one ZOLT serves, and ZOLT knows when COM started it.
#include "folder_tool/com_server/selection_class.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <string>

#include "folder_tool/rules/program_start.h"
#include "setup_tool/verb_keys.h"

namespace {

TEST(SelectionClass, SetupRegistersTheClassThatZoltServes) {
    wchar_t text[39] = {};
    ASSERT_EQ(::StringFromGUID2(folder_tool::kSelectionClassId, text, 39), 39);
    EXPECT_EQ(std::wstring(text), setup_tool::kSelectionClassId);
    EXPECT_EQ(std::wstring(L"CLSID\\") + text, setup_tool::kSelectionClassKey);
    EXPECT_EQ(std::wstring(L"CLSID\\") + text + L"\\LocalServer32", setup_tool::kSelectionServerKey);
}

TEST(SelectionClass, ComsStartIsToldByTheFirstArgument) {
    for (const wchar_t* argument : {L"-Embedding", L"/Embedding", L"-embedding", L"/EMBEDDING"})
        EXPECT_TRUE(folder_tool::ParseProgramStart(argument).ByCom) << argument;
    for (const wchar_t* argument : {L"", L"C:\\work", L"Embedding", L"-Embedding ", L"-Embeddings"})
        EXPECT_FALSE(folder_tool::ParseProgramStart(argument).ByCom) << argument;
}

}  // namespace

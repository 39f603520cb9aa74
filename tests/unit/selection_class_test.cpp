// What ties the command on selected items together: the class that setup
// registers is the one ZOLT serves, ZOLT knows when COM started it, and says
// why when it cannot serve the class.
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <string>

#include "classlib/system/exception.h"
#include "folder_tool/com_server/selected_items_server.h"
#include "folder_tool/rules/program_start.h"
#include "product/class_ids.h"
#include "setup_tool/verb_keys.h"

namespace {

TEST(SelectionClass, SetupRegistersTheClassThatZoltServes) {
    wchar_t text[39] = {};
    ASSERT_EQ(::StringFromGUID2(product::kSelectionClassId, text, 39), 39);
    EXPECT_EQ(std::wstring(text), product::kSelectionClassText);
    EXPECT_EQ(std::wstring(L"CLSID\\") + text, setup_tool::kSelectionClassKey);
    EXPECT_EQ(std::wstring(L"CLSID\\") + text + L"\\LocalServer32", setup_tool::kSelectionServerKey);
}

TEST(SelectionClass, ComsStartIsToldByTheFirstArgument) {
    for (const wchar_t* argument : {L"-Embedding", L"/Embedding", L"-embedding", L"/EMBEDDING"})
        EXPECT_TRUE(folder_tool::ParseProgramStart(argument).ByCom) << argument;
    for (const wchar_t* argument : {L"", L"C:\\work", L"Embedding", L"-Embedding ", L"-Embeddings"})
        EXPECT_FALSE(folder_tool::ParseProgramStart(argument).ByCom) << argument;
}

TEST(SelectionClass, AServerThatCannotJoinItsApartmentNamesTheCallAndItsCode) {
    // A thread in the multithreaded apartment cannot join a single-threaded one.
    ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    try {
        folder_tool::TSelectedItemsServer server;
        ADD_FAILURE() << "no exception";
    } catch (const classlib::Exception& failure) {
        EXPECT_NE(failure.Message().find(L"(CoInitializeEx 0x80010106)"), std::wstring::npos)
            << testing::PrintToString(failure.Message());
    }
    ::CoUninitialize();
}

}  // namespace

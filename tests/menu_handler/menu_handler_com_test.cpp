// ZOLTMenu.dll as COM and Explorer see it before anything is clicked: its
// class objects, the rules of QueryInterface and reference counts, and what
// the menu shows.
#include <windows.h>
#include <gtest/gtest.h>
#include <ocidl.h>
#include <oleidl.h>
#include <shobjidl.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "classlib/system/unique_handle.h"
#include "product/class_ids.h"
#include "tests/menu_handler/menu_handler_fixture.h"

namespace {

using classlib::ComPtr;
using test_support::ProgramPath;

struct Command {
    const char* what;
    const CLSID& id;
    const wchar_t* japaneseTitle;
    const wchar_t* englishTitle;
};

const Command kCommands[] = {
    {"folder", product::kFolderCommandClassId, L"ZOLT", L"ZOLT"},
    {"selection", product::kSelectionCommandClassId, L"新しいフォルダーにまとめる (ZOLT)",
     L"Move into new folder (ZOLT)"},
};

bool English() {
    const char* language = std::getenv("ZOLT_TEST_LANGUAGE");
    return language != nullptr && std::string_view(language) == "en";
}

using MenuHandlerCom = test_support::MenuHandlerTest;

TEST_F(MenuHandlerCom, EachClassHasAFactoryAndAnUnknownClassNone) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.what);
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(Dll().GetClassObject(command.id, IID_PPV_ARGS(factory.put())), S_OK);
        ComPtr<IExplorerCommand> made;
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(made.put())), S_OK);
        EXPECT_TRUE(made);

        // COM objects of the DLL are never parts of an aggregate.
        void* aggregated = reinterpret_cast<void*>(1);
        EXPECT_EQ(factory->CreateInstance(made.get(), __uuidof(IUnknown), &aggregated), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(aggregated, nullptr);
        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(IDropTarget), &none), E_NOINTERFACE);
        EXPECT_EQ(none, nullptr);
    }
    void* factory = reinterpret_cast<void*>(1);
    EXPECT_EQ(Dll().GetClassObject(product::kSelectionClassId, __uuidof(IClassFactory), &factory),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
}

TEST_F(MenuHandlerCom, QueryInterfaceKeepsOneIdentityAndCountsWhatItHandsOut) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.what);
        const ComPtr<IExplorerCommand> made = Dll().Command(command.id);
        ASSERT_TRUE(made);
        const auto unknown = made.As<IUnknown>();
        ASSERT_TRUE(unknown);
        EXPECT_EQ(unknown.As<IExplorerCommand>().get(), made.get());
        EXPECT_EQ(made.As<IUnknown>().get(), unknown.get());
        // The first reference, and the one `unknown` holds.
        EXPECT_EQ(made->AddRef(), 3u);
        EXPECT_EQ(made->Release(), 2u);
        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(made->QueryInterface(__uuidof(IContextMenu), &none), E_NOINTERFACE);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(made->QueryInterface(__uuidof(IUnknown), nullptr), E_POINTER);
    }
    // The folder command also takes the view it is opened on.
    const ComPtr<IExplorerCommand> folder = Dll().Command(product::kFolderCommandClassId);
    const auto withSite = folder.As<IObjectWithSite>();
    ASSERT_TRUE(withSite);
    EXPECT_EQ(withSite.As<IUnknown>().get(), folder.As<IUnknown>().get());
    EXPECT_FALSE(Dll().Command(product::kSelectionCommandClassId).As<IObjectWithSite>());
}

TEST_F(MenuHandlerCom, TheDllMayGoOnlyWhenNoObjectAndNoLockIsLeft) {
    EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
    {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(Dll().GetClassObject(product::kFolderCommandClassId, IID_PPV_ARGS(factory.put())), S_OK);
        EXPECT_EQ(Dll().CanUnloadNow(), S_FALSE);
        ComPtr<IExplorerCommand> command;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(command.put())), S_OK);
        EXPECT_EQ(factory->LockServer(TRUE), S_OK);
        factory.reset();
        command.reset();
        EXPECT_EQ(Dll().CanUnloadNow(), S_FALSE);

        ASSERT_EQ(Dll().GetClassObject(product::kFolderCommandClassId, IID_PPV_ARGS(factory.put())), S_OK);
        EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    }
    EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
}

TEST_F(MenuHandlerCom, TheMenuShowsTheTitleInTheUsersLanguageWithZoltsIcon) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.what);
        const ComPtr<IExplorerCommand> made = Dll().Command(command.id);
        ASSERT_TRUE(made);
        classlib::UniqueCoTaskString title;
        ASSERT_EQ(made->GetTitle(nullptr, title.put()), S_OK);
        EXPECT_EQ(std::wstring(title.get()), English() ? command.englishTitle : command.japaneseTitle);

        classlib::UniqueCoTaskString icon;
        ASSERT_EQ(made->GetIcon(nullptr, icon.put()), S_OK);
        EXPECT_EQ(std::wstring(icon.get()), ProgramPath(L"ZOLT.exe") + L",-1");
        // The reference names an icon that the program has.
        HICON large = nullptr;
        EXPECT_EQ(::ExtractIconExW(ProgramPath(L"ZOLT.exe").c_str(), -1, &large, nullptr, 1), 1u);
        if (large != nullptr) ::DestroyIcon(large);

        EXPCMDSTATE state = ECS_HIDDEN;
        EXPECT_EQ(made->GetState(nullptr, FALSE, &state), S_OK);
        EXPECT_EQ(state, ECS_ENABLED);
        EXPCMDFLAGS flags = ECF_HASSUBCOMMANDS;
        EXPECT_EQ(made->GetFlags(&flags), S_OK);
        EXPECT_EQ(flags, static_cast<EXPCMDFLAGS>(ECF_DEFAULT));
        GUID name{};
        EXPECT_EQ(made->GetCanonicalName(&name), S_OK);
        EXPECT_EQ(name, command.id);
        EXPECT_EQ(made->GetTitle(nullptr, nullptr), E_POINTER);
        EXPECT_EQ(made->GetState(nullptr, FALSE, nullptr), E_POINTER);
    }
}

}  // namespace

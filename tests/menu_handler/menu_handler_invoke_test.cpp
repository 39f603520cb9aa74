// The commands of ZOLTMenu.dll clicked as Explorer clicks them: Invoke with
// the items (or the view) of the click ends in ZOLT's window on that folder
// or those items.
#include <windows.h>
#include <gtest/gtest.h>
#include <servprov.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/system/com_object.h"
#include "classlib/system/unique_handle.h"
#include "product/class_ids.h"
#include "tests/menu_handler/menu_handler_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/selection_command.h"
#include "tests/support/window_driver.h"
#include "tests/support/zolt_window.h"

namespace {

using classlib::ComPtr;
using namespace test_support;

constexpr DWORD kTimeoutMs = 15000;

// The items as Explorer hands a selection (or the folder clicked) to a command.
ComPtr<IShellItemArray> ItemsOf(const std::vector<std::wstring>& paths) {
    std::vector<classlib::UniquePidl> lists;
    std::vector<PCIDLIST_ABSOLUTE> views;
    for (const std::wstring& path : paths) {
        LPITEMIDLIST list = nullptr;
        EXPECT_EQ(::SHParseDisplayName(path.c_str(), nullptr, &list, 0, nullptr), S_OK) << path;
        lists.emplace_back(list);
        views.push_back(list);
    }
    ComPtr<IShellItemArray> items;
    EXPECT_EQ(::SHCreateShellItemArrayFromIDLists(static_cast<UINT>(views.size()), views.data(), items.put()), S_OK);
    return items;
}

// The site of a command on a folder's background: a view that shows `folder`.
class FolderViewSite final : public classlib::ComObject<IServiceProvider, IFolderView> {
public:
    explicit FolderViewSite(std::wstring folder) : folder_(std::move(folder)) {}

    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** object) override {
        if (service == SID_SFolderView) return QueryInterface(iid, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE GetFolder(REFIID iid, void** object) override {
        return ::SHCreateItemFromParsingName(folder_.c_str(), nullptr, iid, object);
    }
    HRESULT STDMETHODCALLTYPE GetCurrentViewMode(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetCurrentViewMode(UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Item(int, PITEMID_CHILD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ItemCount(UINT, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Items(UINT, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSelectionMarkedItem(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFocusedItem(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetItemPosition(PCUITEMID_CHILD, POINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSpacing(POINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDefaultSpacing(POINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAutoArrange() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SelectItem(int, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SelectAndPositionItems(UINT, PCUITEMID_CHILD_ARRAY, POINT*, DWORD) override {
        return E_NOTIMPL;
    }

private:
    std::wstring folder_;
};

class MenuHandlerInvoke : public MenuHandlerTest {
protected:
    void SetUp() override {
        MenuHandlerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(ZoltProcesses().empty()) << "a ZOLT.exe from elsewhere would be taken for the one started";
        folder_ = scratch_.Path() + L"\\選択 テスト";
        ASSERT_TRUE(::CreateDirectoryW(folder_.c_str(), nullptr));
    }

    // The window of the one ZOLT.exe that the command started, once it
    // waits for the user; that program is ended with the test.
    ZoltWindow WaitForZolt() {
        zolt_.reset();
        if (std::optional<Process> started = WaitForTheOneZolt(kTimeoutMs)) zolt_.emplace(std::move(*started));
        return zolt_ ? ZoltWindowOf(WaitForReadyWindow(*zolt_)) : ZoltWindow{};
    }

    void CloseZolt(const ZoltWindow& zolt) {
        ::PostMessageW(zolt.top, WM_CLOSE, 0, 0);
        PumpMessagesUntil([&] { return zolt_->WaitForExit(0).has_value(); }, kTimeoutMs);
        EXPECT_EQ(zolt_->WaitForExit(0), std::optional<DWORD>(0));
        zolt_.reset();
    }

    ScratchFolder scratch_;
    std::wstring folder_;
    std::optional<Process> zolt_;
};

TEST_F(MenuHandlerInvoke, ZoltOpensOnTheFolderOrDriveClicked) {
    const std::wstring plain = scratch_.Path() + L"\\plain";
    ASSERT_TRUE(::CreateDirectoryW(plain.c_str(), nullptr));
    const ComPtr<IExplorerCommand> command = Dll().Command(product::kFolderCommandClassId);
    ASSERT_TRUE(command);
    for (const std::wstring& clicked : {plain, folder_, std::wstring(L"C:\\")}) {
        SCOPED_TRACE(clicked);
        ASSERT_EQ(command->Invoke(ItemsOf({clicked}).get(), nullptr), S_OK);
        const ZoltWindow zolt = WaitForZolt();
        ASSERT_NE(zolt.path, nullptr);
        EXPECT_EQ(WindowText(zolt.path), clicked);
        CloseZolt(zolt);
    }
}

TEST_F(MenuHandlerInvoke, ZoltOpensOnTheFolderThatTheViewOfABackgroundShows) {
    const ComPtr<IExplorerCommand> command = Dll().Command(product::kFolderCommandClassId);
    ASSERT_TRUE(command);
    const auto withSite = command.As<IObjectWithSite>();
    ASSERT_TRUE(withSite);
    const ComPtr<FolderViewSite> site = classlib::MakeComObject<FolderViewSite>(folder_);
    ASSERT_TRUE(site);
    ASSERT_EQ(withSite->SetSite(site.As<IUnknown>().get()), S_OK);
    ComPtr<IServiceProvider> kept;
    EXPECT_EQ(withSite->GetSite(IID_PPV_ARGS(kept.put())), S_OK);
    EXPECT_EQ(kept.As<IUnknown>().get(), site.As<IUnknown>().get());
    kept.reset();

    ASSERT_EQ(command->Invoke(nullptr, nullptr), S_OK);
    const ZoltWindow zolt = WaitForZolt();
    ASSERT_NE(zolt.path, nullptr);
    EXPECT_EQ(WindowText(zolt.path), folder_);
    CloseZolt(zolt);

    // Explorer takes the site back before it lets the command go.
    EXPECT_EQ(withSite->SetSite(nullptr), S_OK);
    EXPECT_EQ(withSite->GetSite(IID_PPV_ARGS(kept.put())), E_FAIL);
    EXPECT_EQ(command->Invoke(nullptr, nullptr), E_INVALIDARG);
}

TEST_F(MenuHandlerInvoke, TheSelectionReachesOneZoltWindowHoweverManyItems) {
    const RegisteredSetup registered;
    ASSERT_TRUE(registered.Written());
    const ComPtr<IExplorerCommand> command = Dll().Command(product::kSelectionCommandClassId);
    ASSERT_TRUE(command);
    struct Case {
        int count;
        const wchar_t* summary;
    };
    int made = 0;
    for (const Case& c : {Case{1, L"項目 0 メモ.txt を移動します"}, Case{1000, L"1000 個の項目を移動します"}}) {
        SCOPED_TRACE(c.count);
        std::vector<std::wstring> paths;
        for (int i = 0; i < c.count; ++i, ++made) {
            paths.push_back(folder_ + L"\\項目 " + std::to_wstring(made) + L" メモ.txt");
            ASSERT_TRUE(WriteFileBytes(paths.back(), "item"));
        }
        ASSERT_EQ(command->Invoke(ItemsOf(paths).get(), nullptr), S_OK);
        const ZoltWindow zolt = WaitForZolt();
        ASSERT_NE(zolt.items, nullptr);
        EXPECT_EQ(WindowText(zolt.path), folder_);
        EXPECT_EQ(WindowText(zolt.items), c.summary);
        CloseZolt(zolt);
    }
}

// A DLL copied where no ZOLT.exe lies beside it says so, and Explorer goes on.
TEST_F(MenuHandlerInvoke, WithoutZoltBesideItTheCommandFailsWithAReason) {
    const std::wstring alone = scratch_.Path() + L"\\" + kMenuHandlerDll;
    ASSERT_TRUE(::CopyFileW(ProgramPath(kMenuHandlerDll).c_str(), alone.c_str(), TRUE));
    {
        const MenuHandlerDll copy(alone);
        ASSERT_TRUE(copy.Loaded());
        const ComPtr<IExplorerCommand> command = copy.Command(product::kFolderCommandClassId);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->Invoke(ItemsOf({folder_}).get(), nullptr), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    }
    EXPECT_TRUE(ZoltProcesses().empty());
}

}  // namespace

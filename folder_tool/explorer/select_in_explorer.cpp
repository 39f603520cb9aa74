#include "folder_tool/explorer/select_in_explorer.h"

#include <exdisp.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <memory>
#include <utility>
#include <vector>

#include "classlib/system/com_call_deadline.h"
#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"
#include "folder_tool/explorer/answer_deadline.h"
#include "folder_tool/explorer/select_new_folder.h"

namespace folder_tool {

using classlib::ComCallDeadline;
using classlib::ComPtr;

namespace {

// Time that Explorer may hold the program up, all its windows together:
// first to show that they are alive, then to answer the calls.
constexpr DWORD kExplorerBudgetMs = 300;

// One Explorer window: its frame and the view of the folder it shows. The
// calls go to Explorer's process; none is started once time is up, and one
// that waits too long is cancelled by the deadline.
class TShellFolderWindow final : public TFolderWindow {
public:
    TShellFolderWindow(HWND frame, ComPtr<IShellView> view, const ComCallDeadline& deadline)
        : frame_(frame), view_(std::move(view)), deadline_(deadline) {}

    HWND Handle() override { return frame_; }

    std::wstring FolderPath() override {
        ComPtr<IPersistFolder2> folder;
        classlib::UniquePidl pidl;
        classlib::UniqueCoTaskString path;
        if (!Folder(folder) || FAILED(folder->GetCurFolder(pidl.put())) ||
            FAILED(::SHGetNameFromIDList(pidl.get(), SIGDN_FILESYSPATH, path.put())))
            return {};
        return path.get();
    }

    bool SelectItem(const std::wstring& name) override {
        ComPtr<IShellFolder> folder;
        classlib::UniquePidl item;
        std::wstring displayName = name;  // the call takes a writable string
        return Folder(folder) &&
               SUCCEEDED(folder->ParseDisplayName(frame_, nullptr, displayName.data(), nullptr, item.put(), nullptr)) &&
               SUCCEEDED(view_->SelectItem(item.get(),
                                           SVSI_SELECT | SVSI_DESELECTOTHERS | SVSI_ENSUREVISIBLE | SVSI_FOCUSED));
    }

private:
    // The folder object behind the view, as interface `Interface`.
    template <typename Interface>
    bool Folder(ComPtr<Interface>& folder) {
        if (deadline_.Passed()) return false;
        const auto folderView = view_.As<IFolderView>();
        return folderView && SUCCEEDED(folderView->GetFolder(IID_PPV_ARGS(folder.put())));
    }

    HWND frame_;
    ComPtr<IShellView> view_;
    const ComCallDeadline& deadline_;
};

class TShellFolderWindows final : public TFolderWindows {
public:
    explicit TShellFolderWindows(const ComCallDeadline& deadline) : deadline_(deadline) {}

    std::vector<std::unique_ptr<TFolderWindow>> Open() override {
        std::vector<std::unique_ptr<TFolderWindow>> open;
        ComPtr<IShellWindows> windows;
        long count = 0;
        if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_PPV_ARGS(windows.put()))) ||
            FAILED(windows->get_Count(&count)))
            return open;
        for (long i = 0; i < count && !deadline_.Passed(); ++i) {
            VARIANT index{};
            index.vt = VT_I4;
            index.lVal = i;
            ComPtr<IDispatch> item;
            if (windows->Item(index, item.put()) != S_OK || !item) continue;
            // Windows of other kinds (a web page) have no shell browser.
            const auto provider = item.As<IServiceProvider>();
            ComPtr<IShellBrowser> browser;
            ComPtr<IShellView> view;
            HWND frame = nullptr;
            if (provider && SUCCEEDED(provider->QueryService(SID_STopLevelBrowser, IID_PPV_ARGS(browser.put()))) &&
                SUCCEEDED(browser->QueryActiveShellView(view.put())) && SUCCEEDED(browser->GetWindow(&frame)))
                open.push_back(std::make_unique<TShellFolderWindow>(frame, std::move(view), deadline_));
        }
        return open;
    }

private:
    const ComCallDeadline& deadline_;
};

}  // namespace

void SelectInExplorer(const std::wstring& target, const std::wstring& name, HWND preferred) {
    if (name.empty()) return;
    const classlib::TDeadline budget(kExplorerBudgetMs);
    if (!ExplorerWindowsAnswer(budget) || budget.Passed()) return;
    const classlib::ComApartment apartment;
    if (!apartment.Joined()) return;
    // Declared after the apartment and before the windows: every interface
    // goes while the deadline still holds, and the apartment goes last.
    const ComCallDeadline deadline(budget.RemainingMs());
    TShellFolderWindows windows(deadline);
    SelectNewFolder(windows, target, name, preferred);
}

}  // namespace folder_tool

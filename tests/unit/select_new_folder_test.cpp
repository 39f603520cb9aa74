// Choosing the window that shows the target and selecting the new folder in
// it, against stand-in windows.
#include "folder_tool/explorer/select_new_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "folder_tool/rules/same_folder.h"

namespace {

using folder_tool::IsSameFolder;
using folder_tool::SelectNewFolder;

// What a stand-in window shows and what was selected in it.
struct WindowState {
    WindowState(HWND handle, std::wstring folder, std::wstring title)
        : handle(handle), folder(std::move(folder)), title(std::move(title)) {}
    HWND handle;
    std::wstring folder;
    std::wstring title;  // never looked at: windows are matched by their folder
    bool selectWorks = true;
    std::vector<std::wstring> selected;
};

class StandInWindow : public folder_tool::TFolderWindow {
public:
    explicit StandInWindow(WindowState& state) : state_(state) {}
    HWND Handle() override { return state_.handle; }
    std::wstring FolderPath() override { return state_.folder; }
    bool SelectItem(const std::wstring& name) override {
        state_.selected.push_back(name);
        return state_.selectWorks;
    }

private:
    WindowState& state_;
};

class StandInShell : public folder_tool::TFolderWindows {
public:
    std::vector<WindowState> windows;
    int listed = 0;

    std::vector<std::unique_ptr<folder_tool::TFolderWindow>> Open() override {
        ++listed;
        std::vector<std::unique_ptr<folder_tool::TFolderWindow>> open;
        for (WindowState& state : windows) open.push_back(std::make_unique<StandInWindow>(state));
        return open;
    }
};

HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(n)); }

const std::wstring kTarget = L"D:\\Work\\新規";

TEST(IsSameFolder, IgnoresCaseAndOneTrailingBackslash) {
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    } cases[] = {
        {L"D:\\Work", L"d:\\work", true},
        {L"D:\\Work\\", L"D:\\Work", true},
        {L"D:\\", L"d:\\", true},
        {L"D:\\Work", L"D:\\Work2", false},
        {L"D:\\", L"D:", false},
        {L"D:\\Work\\a", L"D:\\Work", false},
        {L"", L"", false},
        {L"Ä", L"ä", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameFolder(c.a, c.b), c.same)
            << testing::PrintToString(std::wstring(c.a)) << " " << testing::PrintToString(std::wstring(c.b));
    }
}

TEST(SelectNewFolder, InTheWindowThatShowsTheTarget) {
    StandInShell shell;
    shell.windows = {
        {Handle(1), L"D:\\Work", L"新規"},           // the parent, titled like the target
        {Handle(2), L"", L"Control Panel"},          // no file-system folder
        {Handle(3), L"d:\\work\\新規\\", L"other"},  // the target
    };
    EXPECT_TRUE(SelectNewFolder(shell, kTarget, L"2024", nullptr));
    EXPECT_TRUE(shell.windows[0].selected.empty());
    EXPECT_TRUE(shell.windows[1].selected.empty());
    EXPECT_EQ(shell.windows[2].selected, std::vector<std::wstring>{L"2024"});
}

TEST(SelectNewFolder, OnlyOneWindowThePreferredOneWhenItShowsTheTarget) {
    StandInShell shell;
    shell.windows = {{Handle(1), kTarget, L""}, {Handle(2), kTarget, L""}};
    EXPECT_TRUE(SelectNewFolder(shell, kTarget, L"a", Handle(2)));
    EXPECT_TRUE(shell.windows[0].selected.empty());
    EXPECT_EQ(shell.windows[1].selected.size(), 1u);

    for (HWND preferred : {static_cast<HWND>(nullptr), Handle(7)}) {
        shell.windows[1].selected.clear();
        EXPECT_TRUE(SelectNewFolder(shell, kTarget, L"a", preferred));
        EXPECT_EQ(shell.windows[0].selected.size(), 1u);
        EXPECT_TRUE(shell.windows[1].selected.empty());
        shell.windows[0].selected.clear();
    }
}

TEST(SelectNewFolder, NothingWithoutAWindowOrAName) {
    StandInShell shell;
    shell.windows = {{Handle(1), L"D:\\Work", L""}};
    EXPECT_FALSE(SelectNewFolder(shell, kTarget, L"a", Handle(1)));
    EXPECT_TRUE(shell.windows[0].selected.empty());

    // Nothing was made directly in the target: the shell is not even asked.
    shell.listed = 0;
    shell.windows[0].folder = kTarget;
    EXPECT_FALSE(SelectNewFolder(shell, kTarget, L"", Handle(1)));
    EXPECT_EQ(shell.listed, 0);

    shell.windows[0].selectWorks = false;
    EXPECT_FALSE(SelectNewFolder(shell, kTarget, L"a", Handle(1)));
}

}  // namespace

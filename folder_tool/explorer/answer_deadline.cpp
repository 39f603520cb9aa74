#include "folder_tool/explorer/answer_deadline.h"

#include "classlib/ui/window_class.h"
#include "folder_tool/explorer/window_behind.h"

namespace folder_tool {

namespace {

// Whether the thread behind a window takes a message within `timeoutMs`.
bool Answers(HWND window, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, timeoutMs, &result) != 0;
}

BOOL CALLBACK CollectFolderWindow(HWND window, LPARAM parameter) {
    if (IsExplorerFolderWindow(classlib::ClassNameOf(window)))
        reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
    return TRUE;
}

}  // namespace

bool ExplorerWindowsAnswer(const classlib::TDeadline& deadline) {
    std::vector<HWND> windows;
    ::EnumWindows(CollectFolderWindow, reinterpret_cast<LPARAM>(&windows));
    if (windows.empty()) return false;
    if (const HWND shell = ::GetShellWindow()) windows.push_back(shell);
    return AllAnswerBefore(windows, deadline, Answers);
}

bool AllAnswerBefore(const std::vector<HWND>& windows, const classlib::TDeadline& deadline, const AnswerFn& answers) {
    for (HWND window : windows) {
        const DWORD left = deadline.RemainingMs();
        if (left == 0 || !answers(window, left)) return false;
    }
    return true;
}

}  // namespace folder_tool

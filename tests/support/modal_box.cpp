#include "tests/support/modal_box.h"

#include "classlib/system/unique_handle.h"
#include "tests/support/window_driver.h"

namespace test_support {

namespace {

constexpr UINT kLookEveryMs = 20;

thread_local SeenBox* seen = nullptr;

void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
    if (seen == nullptr || seen->Shown) return;
    const HWND box = FindTopWindow(::GetCurrentProcessId(), L"#32770");
    if (box == nullptr) return;
    seen->Shown = true;
    ::GetWindowRect(box, &seen->Bounds);
    seen->Text = MessageBoxText(box);
    DismissMessageBox(box);
}

}  // namespace

SeenBox DismissBoxShownDuring(const std::function<void()>& action) {
    SeenBox box;
    seen = &box;
    {
        const classlib::UniqueThreadTimer timer(::SetTimer(nullptr, 0, kLookEveryMs, LookForBox));
        action();
    }
    seen = nullptr;
    return box;
}

}  // namespace test_support

#include "bench/zolt_list_window.h"

#include "bench/program_start.h"
#include "tests/support/program_start.h"
#include "tests/support/zolt_window.h"

namespace bench {

ZoltListWindow::ZoltListWindow(const std::wstring& target, const std::wstring& text) {
    program_.emplace(StartMeasured(
        [&] { return test_support::StartProgram(test_support::kZoltExe, test_support::Quoted(target)); }));
    const test_support::ZoltWindow single = test_support::ZoltWindowOf(test_support::WaitForReadyWindow(*program_));
    const HWND offerMultiple = single.Button(L"複数(&M)");
    if (offerMultiple == nullptr) return;
    ::SendMessageW(offerMultiple, BM_CLICK, 0, 0);
    // The list gets its window when multiple mode is first entered.
    const test_support::ZoltWindow multiple = test_support::ZoltWindowOf(single.top);
    if (multiple.list == nullptr) return;
    // Without a limit of its own an edit field takes 32,767 characters and
    // silently refuses the rest.
    ::SendMessageW(multiple.list, EM_SETLIMITTEXT, 0, 0);
    PasteInto(multiple.list, text);
    top_ = multiple.top;
    list_ = multiple.list;
    ok_ = multiple.Button(L"OK(&L)");
}

void PasteInto(HWND edit, const std::wstring& text) {
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace bench

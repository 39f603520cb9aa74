#pragma once
// ZOLT.exe in multiple mode, worked from the benchmark's process the way a
// user's clicks and keys work it: the figures that time what the user runs.
#include <windows.h>

#include <optional>
#include <string>

#include "tests/support/process.h"

namespace bench {

class ZoltListWindow {
public:
    // Starts ZOLT.exe on `target`, switches it to multiple mode and pastes
    // `text` into the list, which judges it once. Ready() says whether all
    // of that worked.
    ZoltListWindow(const std::wstring& target, const std::wstring& text);

    bool Ready() const { return list_ != nullptr && ok_ != nullptr; }
    HWND Top() const { return top_; }
    HWND List() const { return list_; }
    HWND Ok() const { return ok_; }
    test_support::Process& Program() { return *program_; }

private:
    std::optional<test_support::Process> program_;
    HWND top_ = nullptr;
    HWND list_ = nullptr;
    HWND ok_ = nullptr;
};

// Replaces the whole text of an edit field of another process the way a
// paste does, so that the field reports the change.
void PasteInto(HWND edit, const std::wstring& text);

}  // namespace bench

#pragma once
// A message box that this thread shows while some code runs: it is read and
// dismissed from a timer, which the box's own message loop runs.
#include <windows.h>

#include <functional>
#include <string>

namespace test_support {

struct SeenBox {
    bool Shown = false;
    RECT Bounds{};
    std::wstring Text;
};

// Runs `action`; the first message box it shows is read and dismissed.
SeenBox DismissBoxShownDuring(const std::function<void()>& action);

}  // namespace test_support

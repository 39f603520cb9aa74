#pragma once
#include <windows.h>

#include <functional>

namespace test_support {

// Dispatches this thread's messages until `condition` holds or `timeoutMs`
// has passed. Returns whether the condition held.
bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

}  // namespace test_support

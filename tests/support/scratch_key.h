#pragma once
// A fresh registry key to stand in for a root such as HKEY_CLASSES_ROOT, so
// that a test never touches the machine's own keys.
#include <windows.h>

#include <string>

#include "classlib/system/unique_handle.h"

namespace test_support {

class ScratchKey {
public:
    // A uniquely named key below HKEY_CURRENT_USER\Software, removed with
    // everything in it when the object goes.
    ScratchKey();
    ~ScratchKey();
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    // Open with full access for the life of the object.
    HKEY Get() const noexcept { return key_.get(); }

private:
    std::wstring path_;  // below HKEY_CURRENT_USER
    classlib::UniqueHkey key_;
};

}  // namespace test_support

#include "classlib/system/module_path.h"

#include <windows.h>

namespace classlib {

std::wstring OwnModulePath() {
    // The buffer grows until the answer no longer fills it: a cut path would
    // name another folder.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return L"";
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace classlib

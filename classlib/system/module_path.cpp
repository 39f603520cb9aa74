#include "classlib/system/module_path.h"

#include <windows.h>

#include "classlib/system/growing_buffer.h"

namespace classlib {

std::wstring OwnModulePath() {
    // Read whole, however long: a cut path would name another folder.
    return GrowingBufferText(
        [](wchar_t* buffer, DWORD capacity) { return ::GetModuleFileNameW(nullptr, buffer, capacity); }, MAX_PATH);
}

}  // namespace classlib

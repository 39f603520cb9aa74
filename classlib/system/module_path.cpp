#include "classlib/system/module_path.h"

#include "classlib/system/growing_buffer.h"

namespace classlib {

std::wstring ModulePath(HMODULE module) {
    // Read whole, however long: a cut path would name another folder.
    return GrowingBufferText(
        [module](wchar_t* buffer, DWORD capacity) { return ::GetModuleFileNameW(module, buffer, capacity); }, MAX_PATH);
}

}  // namespace classlib

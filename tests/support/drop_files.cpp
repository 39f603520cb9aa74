#include "tests/support/drop_files.h"

#include <shlobj.h>

#include <cstring>

namespace test_support {

HGLOBAL MakeDrop(const std::vector<std::wstring>& files, POINT point) {
    std::wstring list;
    for (const std::wstring& file : files) list += file + L'\0';
    list += L'\0';
    const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

HGLOBAL PostDrop(HWND window, const std::vector<std::wstring>& files, POINT point) {
    HGLOBAL drop = MakeDrop(files, point);
    PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    return drop;
}

}  // namespace test_support

#include "tests/support/scratch_folder.h"

#include <windows.h>

#include <atomic>
#include <system_error>

#include "classlib/system/unique_handle.h"

namespace test_support {

namespace {

std::wstring TempFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "GetTempPathW");
    }
    std::wstring path(buffer, length);
    if (path.back() == L'\\') path.pop_back();
    return path;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    static std::atomic<unsigned> counter{0};
    const std::wstring base = TempFolder() + L"\\zolt-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(::GetTickCount64()) + L"-";
    for (;;) {
        path_ = base + std::to_wstring(counter++);
        if (::CreateDirectoryW(path_.c_str(), nullptr)) return;
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS) {
            throw std::system_error(static_cast<int>(error), std::system_category(), "CreateDirectoryW");
        }
    }
}

ScratchFolder::~ScratchFolder() { RemoveFolderTree(path_); }

bool RemoveFolderTree(const std::wstring& path) {
    bool removedAll = true;
    WIN32_FIND_DATAW found;
    classlib::UniqueFindHandle search(::FindFirstFileW((path + L"\\*").c_str(), &found));
    if (search) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = path + L"\\" + name;
            // Tests make files read-only on purpose; that must not keep them.
            ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            const DWORD attributes = found.dwFileAttributes;
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                removedAll = RemoveFolderTree(child) && removedAll;
            } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                removedAll = ::RemoveDirectoryW(child.c_str()) && removedAll;
            } else {
                removedAll = ::DeleteFileW(child.c_str()) && removedAll;
            }
        } while (::FindNextFileW(search.get(), &found));
        search.reset();  // a folder with an open search cannot be removed
    }
    return ::RemoveDirectoryW(path.c_str()) && removedAll;
}

}  // namespace test_support

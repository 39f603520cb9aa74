#include "classlib/system/whole_file.h"

#include <windows.h>

#include <utility>

#include "classlib/system/unique_handle.h"

namespace classlib {
namespace {

// How long a file that another program holds is waited for, and how often
// it is tried again meanwhile.
constexpr ULONGLONG kRetryForMs = 1000;
constexpr DWORD kRetryPauseMs = 25;

// A file that is only read-only, or a folder in its place, will not become
// replaceable by waiting.
DWORD CheckReplaceable(const std::wstring& fileName) {
    const DWORD attributes = ::GetFileAttributesW(fileName.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return ERROR_SUCCESS;
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

// Another program (another ZOLT closing at the same time, a virus scanner)
// holds the file only for a moment. Replacing a file that is open elsewhere
// fails with ERROR_ACCESS_DENIED rather than a sharing violation.
bool IsHeldElsewhere(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

DWORD ReplaceWithRetries(const std::wstring& source, const std::wstring& target) {
    const ULONGLONG deadline = ::GetTickCount64() + kRetryForMs;
    for (;;) {
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ERROR_SUCCESS;
        const DWORD error = ::GetLastError();
        if (!IsHeldElsewhere(error) || ::GetTickCount64() >= deadline) return error;
        ::Sleep(kRetryPauseMs);
    }
}

// A file of our own beside the one it replaces, removed again unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& Path() const noexcept { return path_; }
    void Release() noexcept { path_.clear(); }

    // Writes the bytes through to the disk, so that what takes the file's
    // place is whole even after a power cut.
    DWORD Write(const std::string& bytes) const {
        UniqueFile file(
            ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return ::GetLastError();
        DWORD written = 0;
        if (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return ::GetLastError();
        if (written != bytes.size()) return ERROR_DISK_FULL;
        if (!::FlushFileBuffers(file.get())) return ::GetLastError();
        return ERROR_SUCCESS;
    }

private:
    std::wstring path_;
};

}  // namespace

TFileError ReadWholeFile(const std::wstring& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return ::GetLastError();
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) return ::GetLastError();
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) return ERROR_FILE_TOO_LARGE;

    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
            const DWORD error = ::GetLastError();
            bytes.clear();
            return error;
        }
        if (read == 0) break;  // the file shrank while we read it
        done += read;
    }
    bytes.resize(done);
    return ERROR_SUCCESS;
}

TFileError ReplaceWholeFile(const std::wstring& path, const std::string& bytes) {
    if (const DWORD error = CheckReplaceable(path); error != ERROR_SUCCESS) return error;
    TemporaryFile temporary(path + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp");
    if (const DWORD error = temporary.Write(bytes); error != ERROR_SUCCESS) return error;
    if (const DWORD error = ReplaceWithRetries(temporary.Path(), path); error != ERROR_SUCCESS) return error;
    temporary.Release();
    return ERROR_SUCCESS;
}

}  // namespace classlib

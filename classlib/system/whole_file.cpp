#include "classlib/system/whole_file.h"

#include <atomic>

#include "classlib/system/deadline.h"
#include "classlib/system/folder_utils.h"
#include "classlib/system/unique_handle.h"

namespace classlib {
namespace {

// How long a file that another program holds is waited for, and how often
// it is tried again meanwhile.
constexpr DWORD kHeldForMs = 1000;
constexpr DWORD kRetryPauseMs = 25;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The file beside the target that a save writes: "<target>.zolt-save-<process
// id>-<number>.tmp", a name of that save's own, which a later save knows.
constexpr wchar_t kTemporaryMark[] = L".zolt-save-";
constexpr wchar_t kTemporaryEnd[] = L".tmp";
// Names taken by leftovers of earlier processes with the same id are skipped.
constexpr int kMaxTemporaryNames = 100;
// A save lasts a second or two; a temporary file this old is a leftover of
// one that was killed (with room for clocks that disagree on a share).
constexpr ULONGLONG kLeftoverAge100ns = 60ull * 60 * 1000 * 1000 * 10;

// The attributes that a replaced file passes on to what takes its place.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Another program (another ZOLT closing at the same moment, a virus scanner)
// holds the file only for a moment.
bool IsHeldElsewhere(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// Runs `attempt` until it gives anything but a file held elsewhere, or the
// time for waiting has passed; returns its last result.
template <typename Attempt>
DWORD RetryWhileHeld(const Attempt& attempt) {
    const TDeadline deadline(kHeldForMs);
    for (;;) {
        const DWORD error = attempt();
        if (!IsHeldElsewhere(error) || deadline.Passed()) return error;
        ::Sleep(kRetryPauseMs);
    }
}

DWORD ReadOnce(const std::wstring& callPath, LONGLONG maxBytes, std::string& bytes) {
    bytes.clear();
    const UniqueFile file(::CreateFileW(callPath.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS : error;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) return ::GetLastError();
    if (size.QuadPart > maxBytes) return ERROR_FILE_TOO_LARGE;
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr))
            return ::GetLastError();
        if (read == 0) break;  // the file shrank while we read it
        done += read;
    }
    bytes.resize(done);
    return ERROR_SUCCESS;
}

// Writes the bytes through to the disk, so that they are whole even after a
// power cut.
DWORD WriteAll(HANDLE file, const std::string& bytes) {
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) return ::GetLastError();
    if (written != bytes.size()) return ERROR_DISK_FULL;
    if (!::FlushFileBuffers(file)) return ::GetLastError();
    return ERROR_SUCCESS;
}

// The file that the path names in the end, through symbolic links and
// junctions, in the extended form; the path itself when it names nothing
// yet or the system cannot tell. No access is asked for, so a file that
// another program holds is resolved too.
std::wstring FinalPath(const std::wstring& callPath) {
    const UniqueFile file(
        ::CreateFileW(callPath.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return callPath;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return callPath;
        const bool fits = length < final.size();
        final.resize(length);  // what it needs, its terminating null included, when it did not fit
        if (fits) return final;
    }
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }

bool IsOlderThan(const FILETIME& time, ULONGLONG age100ns) {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG then = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    const ULONGLONG current = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return current > then && current - then > age100ns;
}

// Temporary files that earlier saves of this file left (a killed process,
// a power cut); those of a save that may still run are left alone.
void RemoveLeftovers(const std::wstring& target) {
    const std::wstring folder = FolderOf(target);
    const std::wstring prefix = target.substr(folder.size()) + kTemporaryMark;
    const std::wstring_view end = kTemporaryEnd;
    WIN32_FIND_DATAW found{};
    const UniqueFindHandle search(::FindFirstFileW((target + kTemporaryMark + L"*" + kTemporaryEnd).c_str(), &found));
    if (!search) return;
    do {
        // The pattern also matches short names: only our own long names count.
        const std::wstring_view name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !name.starts_with(prefix) || !name.ends_with(end) ||
            !IsOlderThan(found.ftLastWriteTime, kLeftoverAge100ns))
            continue;
        ::DeleteFileW((folder + found.cFileName).c_str());
    } while (::FindNextFileW(search.get(), &found));
}

// A file of this save's own beside the target, removed again unless released.
class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile() {
        file_.reset();
        if (!path_.empty()) ::DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Makes the file under a name that nothing else has (it is made only if
    // none of that name exists), so that nothing but what this save made is
    // ever written or removed.
    DWORD Create(const std::wstring& target, DWORD attributes) {
        static std::atomic<unsigned> counter{0};
        const std::wstring stem = target + kTemporaryMark + std::to_wstring(::GetCurrentProcessId()) + L"-";
        for (int tried = 1;; ++tried) {
            const std::wstring path = FileCallPath(stem + std::to_wstring(counter++) + kTemporaryEnd);
            file_.reset(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
            if (file_) {
                path_ = path;
                return ERROR_SUCCESS;
            }
            const DWORD error = ::GetLastError();
            if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || tried == kMaxTemporaryNames)
                return error;
        }
    }

    DWORD Write(const std::string& bytes) {
        const DWORD error = WriteAll(file_.get(), bytes);
        file_.reset();
        return error;
    }

    const std::wstring& Path() const noexcept { return path_; }
    void Release() noexcept { path_.clear(); }

private:
    std::wstring path_;
    UniqueFile file_;
};

// The temporary file takes the target's place. ReplaceFileW keeps what makes
// the target that file: its attributes, security and other streams.
DWORD PutInPlace(const std::wstring& temporary, const std::wstring& target) {
    const auto moveInto = [&] {
        return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) ? ERROR_SUCCESS
                                                                                        : ::GetLastError();
    };
    return RetryWhileHeld([&]() -> DWORD {
        // Opened as the replacement opens it, so that a file held elsewhere
        // is waited for here rather than by replacements that fail (Wine's
        // leaves an empty file behind each time).
        UniqueFile probe(
            ::CreateFileW(target.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_NOT_FOUND ? moveInto() : error;
        }
        probe.reset();
        if (::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                           nullptr))
            return ERROR_SUCCESS;
        const DWORD error = ::GetLastError();
        // The old file is gone and the new one still has its own name.
        return error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ? moveInto() : error;
    });
}

// Where no file can be made beside it: the file's own content is replaced,
// which a failure in between would leave half-written.
DWORD WriteInPlace(const std::wstring& target, const std::string& bytes) {
    return RetryWhileHeld([&]() -> DWORD {
        const UniqueFile file(
            ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return ::GetLastError();
        if (const DWORD error = WriteAll(file.get(), bytes)) return error;
        return ::SetEndOfFile(file.get()) ? ERROR_SUCCESS : ::GetLastError();
    });
}

}  // namespace

DWORD ReadWholeFile(const std::wstring& path, LONGLONG maxBytes, std::string& bytes) {
    const std::wstring callPath = FileCallPath(path);
    return RetryWhileHeld([&] { return ReadOnce(callPath, maxBytes, bytes); });
}

DWORD ReplaceWholeFile(const std::wstring& path, const std::string& bytes) {
    const std::wstring target = FinalPath(FileCallPath(path));
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // Neither becomes replaceable by waiting.
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) return ERROR_ACCESS_DENIED;
    RemoveLeftovers(target);
    // Made with the target's attributes too: not every ReplaceFileW passes
    // them on (Wine's does not).
    TemporaryFile temporary;
    if (temporary.Create(target, exists ? attributes & kKeptAttributes : 0) != ERROR_SUCCESS)
        return WriteInPlace(target, bytes);
    if (const DWORD error = temporary.Write(bytes)) return error;
    if (const DWORD error = PutInPlace(temporary.Path(), target)) return error;
    temporary.Release();
    return ERROR_SUCCESS;
}

}  // namespace classlib

#include "classlib/system/mem_ini_file.h"

#include <windows.h>

#include <string>
#include <utility>

#include "classlib/res/text_ids.h"
#include "classlib/system/error_text.h"
#include "classlib/system/exception.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/ui_text.h"
#include "classlib/system/unique_handle.h"

namespace classlib {
namespace {

// A settings file this large is not one; refusing it keeps memory bounded.
constexpr LONGLONG kMaxFileBytes = 16 * 1024 * 1024;

// How long a file that another program holds is waited for, and how often
// it is tried again meanwhile.
constexpr ULONGLONG kRetryForMs = 1000;
constexpr DWORD kRetryPauseMs = 25;

constexpr unsigned kCannotRead = IDS_CLASSLIB_CANNOT_READ_SETTINGS;
constexpr unsigned kCannotWrite = IDS_CLASSLIB_CANNOT_WRITE_SETTINGS;

[[noreturn]] void ThrowFileError(const std::wstring& fileName, unsigned what, DWORD error) {
    throw Exception(UiText(what, {fileName, SystemErrorText(error)}));
}

// A missing file reads as empty.
std::string ReadWholeFile(const std::wstring& fileName) {
    UniqueFile file(::CreateFileW(fileName.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        ThrowFileError(fileName, kCannotRead, error);
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) ThrowFileError(fileName, kCannotRead, ::GetLastError());
    if (size.QuadPart > kMaxFileBytes) ThrowFileError(fileName, kCannotRead, ERROR_FILE_TOO_LARGE);

    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr))
            ThrowFileError(fileName, kCannotRead, ::GetLastError());
        if (read == 0) break;  // the file shrank while we read it
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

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

// A file of our own beside the settings file, removed again unless released.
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

    // Writes the bytes through to the disk, so that what takes the settings
    // file's place is whole even after a power cut.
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

std::wstring FoldIniName(std::wstring_view name) {
    std::wstring folded(name);
    if (folded.empty()) return folded;
    ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, folded.data(), static_cast<int>(folded.size()),
                    folded.data(), static_cast<int>(folded.size()), nullptr, nullptr, 0);
    return folded;
}

TMemIniFile::TMemIniFile(std::wstring fileName)
    : fileName_(std::move(fileName)), text_(ReadWholeFile(fileName_), SystemAnsiCodePage(), FoldIniName) {}

std::wstring TMemIniFile::ReadString(const std::wstring& section, const std::wstring& ident,
                                     const std::wstring& defaultValue) const {
    const std::wstring* value = text_.Document().Find(section, ident);
    return value ? *value : defaultValue;
}

int TMemIniFile::ReadInteger(const std::wstring& section, const std::wstring& ident, int defaultValue) const {
    const std::wstring* value = text_.Document().Find(section, ident);
    if (!value) return defaultValue;
    return ParseIniInteger(*value).value_or(defaultValue);
}

void TMemIniFile::WriteString(const std::wstring& section, const std::wstring& ident, const std::wstring& value) {
    text_.Document().Set(section, ident, value);
}

void TMemIniFile::WriteInteger(const std::wstring& section, const std::wstring& ident, int value) {
    text_.Document().Set(section, ident, std::to_wstring(value));
}

void TMemIniFile::UpdateFile() const {
    const std::string bytes = text_.Bytes();
    if (const DWORD error = CheckReplaceable(fileName_); error != ERROR_SUCCESS)
        ThrowFileError(fileName_, kCannotWrite, error);
    // The whole file is written beside the old one and then takes its place,
    // so a failure or a sign-out in between leaves the old file whole.
    TemporaryFile temporary(fileName_ + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp");
    if (const DWORD error = temporary.Write(bytes); error != ERROR_SUCCESS)
        ThrowFileError(fileName_, kCannotWrite, error);
    if (const DWORD error = ReplaceWithRetries(temporary.Path(), fileName_); error != ERROR_SUCCESS)
        ThrowFileError(fileName_, kCannotWrite, error);
    temporary.Release();
}

}  // namespace classlib

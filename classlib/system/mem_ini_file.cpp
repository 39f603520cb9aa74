#include "classlib/system/mem_ini_file.h"

#include <windows.h>

#include <string>
#include <utility>

#include "classlib/res/text_ids.h"
#include "classlib/system/error_text.h"
#include "classlib/system/exception.h"
#include "classlib/system/ui_text.h"
#include "classlib/system/unique_handle.h"

namespace classlib {
namespace {

// A settings file this large is not one; refusing it keeps memory bounded.
constexpr LONGLONG kMaxFileBytes = 16 * 1024 * 1024;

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

}  // namespace

std::wstring FoldIniName(std::wstring_view name) {
    std::wstring folded(name);
    if (folded.empty()) return folded;
    ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, folded.data(), static_cast<int>(folded.size()),
                    folded.data(), static_cast<int>(folded.size()), nullptr, nullptr, 0);
    return folded;
}

TMemIniFile::TMemIniFile(std::wstring fileName) : fileName_(std::move(fileName)) {
    const DecodedLines decoded = DecodeLines(ReadWholeFile(fileName_));
    document_ = IniDocument::Parse(decoded.Lines, FoldIniName);
    encoding_ = decoded.Encoding;
}

std::wstring TMemIniFile::ReadString(const std::wstring& section, const std::wstring& ident,
                                     const std::wstring& defaultValue) const {
    const std::wstring* value = document_.Find(section, ident);
    return value ? *value : defaultValue;
}

int TMemIniFile::ReadInteger(const std::wstring& section, const std::wstring& ident, int defaultValue) const {
    const std::wstring* value = document_.Find(section, ident);
    if (!value) return defaultValue;
    return ParseIniInteger(*value).value_or(defaultValue);
}

void TMemIniFile::WriteString(const std::wstring& section, const std::wstring& ident, const std::wstring& value) {
    document_.Set(section, ident, value);
}

void TMemIniFile::WriteInteger(const std::wstring& section, const std::wstring& ident, int value) {
    document_.Set(section, ident, std::to_wstring(value));
}

void TMemIniFile::UpdateFile() const {
    const std::string bytes = EncodeLines(document_.Lines(), encoding_);
    // Opening without truncation first: a file that is read-only or held by
    // another program fails here, before a single byte of it has changed.
    UniqueFile file(::CreateFileW(fileName_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) ThrowFileError(fileName_, kCannotWrite, ::GetLastError());
    DWORD written = 0;
    if (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        ThrowFileError(fileName_, kCannotWrite, ::GetLastError());
    if (written != bytes.size()) ThrowFileError(fileName_, kCannotWrite, ERROR_DISK_FULL);
    if (!::SetEndOfFile(file.get())) ThrowFileError(fileName_, kCannotWrite, ::GetLastError());
}

}  // namespace classlib

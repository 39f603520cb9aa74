#include "classlib/system/mem_ini_file.h"

#include <windows.h>

#include <string>
#include <utility>

#include "classlib/res/text_ids.h"
#include "classlib/system/error_text.h"
#include "classlib/system/exception.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/ui_text.h"
#include "classlib/system/whole_file.h"

namespace classlib {
namespace {

// A settings file this large is not one; refusing it keeps memory bounded.
constexpr LONGLONG kMaxFileBytes = 16 * 1024 * 1024;

constexpr unsigned kCannotRead = IDS_CLASSLIB_CANNOT_READ_SETTINGS;
constexpr unsigned kCannotWrite = IDS_CLASSLIB_CANNOT_WRITE_SETTINGS;

[[noreturn]] void ThrowFileError(const std::wstring& fileName, unsigned what, DWORD error) {
    throw Exception(UiText(what, {fileName, SystemErrorText(error)}));
}

std::string ReadSettings(const std::wstring& fileName) {
    std::string bytes;
    if (const DWORD error = ReadWholeFile(fileName, kMaxFileBytes, bytes)) ThrowFileError(fileName, kCannotRead, error);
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

TMemIniFile::TMemIniFile(std::wstring fileName)
    : fileName_(std::move(fileName)), text_(ReadSettings(fileName_), SystemAnsiCodePage(), FoldIniName) {}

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
    if (const DWORD error = ReplaceWholeFile(fileName_, text_.Bytes())) ThrowFileError(fileName_, kCannotWrite, error);
}

}  // namespace classlib

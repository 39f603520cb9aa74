#pragma once
// An INI file held wholly in memory: loaded once when the object is made,
// read and changed in memory, and written back as a whole by UpdateFile.
#include <string>
#include <string_view>

#include "classlib/text/ini_file_text.h"

namespace classlib {

// Upper-cases a section or key name with the system's locale-independent case
// mapping, so names match the same way for every user and every language.
std::wstring FoldIniName(std::wstring_view name);

class TMemIniFile {
public:
    // A missing file gives an empty object; a file that cannot be read throws
    // Exception (UpdateFile alone throws for writing). A file that another
    // program holds is waited for up to a second.
    explicit TMemIniFile(std::wstring fileName);

    const std::wstring& FileName() const noexcept { return fileName_; }

    std::wstring ReadString(const std::wstring& section, const std::wstring& ident,
                            const std::wstring& defaultValue) const;
    int ReadInteger(const std::wstring& section, const std::wstring& ident, int defaultValue) const;
    void WriteString(const std::wstring& section, const std::wstring& ident, const std::wstring& value);
    void WriteInteger(const std::wstring& section, const std::wstring& ident, int value);

    // Replaces the file with the whole model, in the encoding it was read in;
    // the lines that were read and not changed keep their bytes. The file
    // stays the same file (ReplaceWholeFile): a link keeps naming it, and it
    // keeps its attributes. A file that another program holds is waited for
    // up to a second. Throws Exception when the file cannot be written,
    // leaving it as it was.
    void UpdateFile() const;

private:
    std::wstring fileName_;
    IniFileText text_;
};

}  // namespace classlib

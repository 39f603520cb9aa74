#pragma once
// The whole content of an INI file as the file object holds it: the model,
// and what it takes to write the file back as it was read (its encoding, the
// bytes of its lines and the code page they were read with).
#include <string>
#include <string_view>

#include "classlib/text/encoded_lines.h"
#include "classlib/text/ini_text.h"

namespace classlib {

class IniFileText {
public:
    // Reads the file's bytes; never fails. The code page must outlive the object.
    IniFileText(std::string_view bytes, const AnsiCodePage& ansi, IniNameFold fold);

    IniDocument& Document() noexcept { return document_; }
    const IniDocument& Document() const noexcept { return document_; }
    TextEncoding Encoding() const noexcept { return encoding_; }

    // The file to write: the model in the encoding it was read in, the lines
    // that were read and not changed in their own bytes.
    std::string Bytes() const;

private:
    const AnsiCodePage* ansi_;  // not owned
    IniDocument document_;
    TextEncoding encoding_;
};

}  // namespace classlib

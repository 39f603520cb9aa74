#include "classlib/text/ini_file_text.h"

namespace classlib {

IniFileText::IniFileText(std::string_view bytes, const AnsiCodePage& ansi, IniNameFold fold) : ansi_(&ansi) {
    DecodedLines decoded = DecodeLines(bytes, ansi);
    document_ = IniDocument::Parse(decoded.Lines, fold);
    encoding_ = decoded.Encoding;
}

std::string IniFileText::Bytes() const { return EncodeLines(document_.Lines(), encoding_, *ansi_); }

}  // namespace classlib

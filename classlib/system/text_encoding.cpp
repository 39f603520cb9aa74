#include "classlib/system/text_encoding.h"

#include <windows.h>

namespace classlib {
namespace {

void AppendWideToMultiByte(UINT codePage, std::wstring_view text, std::string& bytes) {
    const int length = static_cast<int>(text.size());
    const int needed =
        length ? ::WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr) : 0;
    if (needed <= 0) return;
    const std::size_t start = bytes.size();
    bytes.resize(start + needed);
    ::WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data() + start, needed, nullptr, nullptr);
}

class SystemAnsi final : public AnsiCodePage {
public:
    std::wstring Decode(std::string_view bytes) const override { return DecodeCodePage(bytes, CP_ACP); }
    void Append(std::wstring_view text, std::string& bytes) const override {
        AppendWideToMultiByte(CP_ACP, text, bytes);
    }
};

}  // namespace

const AnsiCodePage& SystemAnsiCodePage() {
    static const SystemAnsi ansi;
    return ansi;
}

std::wstring DecodeCodePage(std::string_view bytes, unsigned codePage) {
    const int length = static_cast<int>(bytes.size());
    const int needed = length ? ::MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0) : 0;
    std::wstring text(needed > 0 ? needed : 0, L'\0');
    if (needed > 0) ::MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), needed);
    return text;
}

std::string EncodeCodePage(std::wstring_view text, unsigned codePage) {
    std::string bytes;
    AppendWideToMultiByte(codePage, text, bytes);
    return bytes;
}

}  // namespace classlib

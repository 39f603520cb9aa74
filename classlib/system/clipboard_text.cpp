#include "classlib/system/clipboard_text.h"

#include <string_view>

#include "classlib/system/unique_handle.h"

namespace classlib {

std::wstring ClipboardText(HWND owner) {
    const UniqueOpenClipboard open(::OpenClipboard(owner) != FALSE);
    if (!open) return {};
    const HGLOBAL data = ::GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) return {};
    const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
    if (text == nullptr) return {};
    const UniqueGlobalLock locked(data);
    // The text ends at its NUL, or at the end of the memory that holds it.
    const std::wstring_view whole(text, ::GlobalSize(data) / sizeof(wchar_t));
    return std::wstring(whole.substr(0, whole.find(L'\0')));
}

}  // namespace classlib

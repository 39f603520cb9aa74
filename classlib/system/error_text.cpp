#include "classlib/system/error_text.h"

#include <iterator>

#include "classlib/res/text_ids.h"
#include "classlib/system/ui_text.h"

namespace classlib {

std::wstring SystemErrorText(DWORD error) {
    wchar_t buffer[512];
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    // The display adds its own full stop, so the text ends without one.
    while (length > 0 && (buffer[length - 1] <= L' ' || buffer[length - 1] == L'.' || buffer[length - 1] == L'。'))
        --length;
    if (length == 0) return UiText(IDS_CLASSLIB_ERROR_CODE, {std::to_wstring(error)});
    return std::wstring(buffer, length);
}

}  // namespace classlib

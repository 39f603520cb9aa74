#include "classlib/system/error_text.h"

#include "classlib/res/text_ids.h"
#include "classlib/system/growing_buffer.h"
#include "classlib/system/ui_text.h"

namespace classlib {

std::wstring SystemErrorText(DWORD error) {
    std::wstring text = GrowingBufferText(
        [error](wchar_t* buffer, DWORD capacity) {
            return ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    buffer, capacity, nullptr);
        },
        256);
    // The display adds its own full stop, so the text ends without one.
    while (!text.empty() && (text.back() <= L' ' || text.back() == L'.' || text.back() == L'。')) text.pop_back();
    if (text.empty()) return UiText(IDS_CLASSLIB_ERROR_CODE, {std::to_wstring(error)});
    return text;
}

}  // namespace classlib

/*
 * Keeps one message in two forms, UTF-8 in the base class and wide in the member.
 */
#include "classlib/system/exception.h"

#include <windows.h>

#include "classlib/res/text_ids.h"
#include "classlib/system/error_text.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/ui_text.h"

namespace classlib {

// The base is initialised first, so the text is encoded before it is moved.
Exception::Exception(std::wstring message)
    : std::runtime_error(EncodeCodePage(message, CP_UTF8)), message_(std::move(message)) {}

Exception SystemCallError(const std::wstring& what, const wchar_t* call, unsigned long error) {
    return Exception(UiText(IDS_CLASSLIB_CALL_FAILED, {what, call, SystemErrorText(error)}));
}

}  // namespace classlib

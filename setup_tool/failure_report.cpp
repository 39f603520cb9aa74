#include "setup_tool/failure_report.h"

#include "classlib/system/error_text.h"
#include "classlib/system/ui_text.h"
#include "setup_tool/res/text_ids.h"

namespace setup_tool {

std::wstring FailureReport(KeyWork work, const std::vector<KeyFailure>& failures) {
    std::wstring text =
        classlib::UiText(work == KeyWork::kWrite ? IDS_SETUP_CANNOT_WRITE_KEYS : IDS_SETUP_CANNOT_REMOVE_KEYS);
    for (const KeyFailure& failure : failures) {
        const std::wstring reason = classlib::SystemErrorText(static_cast<DWORD>(failure.error));
        text += L"\r\n" + classlib::UiText(IDS_SETUP_KEY_FAILURE, {failure.keyPath, reason});
    }
    return text;
}

}  // namespace setup_tool

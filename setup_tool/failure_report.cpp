#include "setup_tool/failure_report.h"

#include "classlib/system/error_text.h"

namespace setup_tool {

std::wstring FailureReport(KeyWork work, const std::vector<KeyFailure>& failures) {
    std::wstring text =
        work == KeyWork::kWrite ? L"レジストリ キーに書き込めません。" : L"レジストリ キーを削除できません。";
    for (const KeyFailure& failure : failures) {
        text += L"\r\nHKEY_CLASSES_ROOT\\" + failure.keyPath + L"（" +
                classlib::SystemErrorText(static_cast<DWORD>(failure.error)) + L"）";
    }
    return text;
}

}  // namespace setup_tool

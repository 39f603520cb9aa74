// The program's texts without the string tables, which only Windows reads:
// the id, then each argument after a bar, so that a check can still see
// which text was meant and what was put into it.
#include <string>

#include "classlib/system/program_text.h"

namespace classlib {

std::wstring UiText(unsigned id) { return L"#" + std::to_wstring(id); }

std::wstring UiText(unsigned id, std::initializer_list<std::wstring_view> arguments) {
    std::wstring text = UiText(id);
    for (const std::wstring_view argument : arguments) {
        text += L'|';
        text += argument;
    }
    return text;
}

}  // namespace classlib

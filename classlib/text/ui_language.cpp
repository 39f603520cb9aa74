#include "classlib/text/ui_language.h"

namespace classlib {

namespace {

// The low ten bits of a language id are its primary language; a neutral
// one names no language.
constexpr unsigned short kPrimaryLanguageMask = 0x3FF;
constexpr unsigned short kPrimaryNeutral = 0x00;
constexpr unsigned short kPrimaryJapanese = 0x11;

}  // namespace

TUiLanguage LanguageOfUi(unsigned short languageId) {
    const unsigned short primary = languageId & kPrimaryLanguageMask;
    return primary == kPrimaryJapanese || primary == kPrimaryNeutral ? TUiLanguage::Japanese : TUiLanguage::English;
}

}  // namespace classlib

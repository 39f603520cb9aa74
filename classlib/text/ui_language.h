#pragma once
// The two languages the programs speak, and which one a user gets. Pure: no
// Win32 call.
namespace classlib {

enum class TUiLanguage { Japanese, English };

// Japanese when the primary language of the user-interface language id is
// Japanese, and when the id names no language (0 or a neutral one); English
// otherwise.
TUiLanguage LanguageOfUi(unsigned short languageId);

}  // namespace classlib

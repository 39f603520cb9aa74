#pragma once
// The user-interface texts of the program: one string table per language
// among its resources, with the same ids in both.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "classlib/system/program_text.h"
#include "classlib/text/text_format.h"
#include "classlib/text/ui_language.h"

namespace classlib {

// The user's language, by the rule of LanguageOfUi; asked once.
TUiLanguage UserUiLanguage();

// The resource language of each table.
LANGID TableLanguageId(TUiLanguage language);

// The text with the id in the table of the language among the resources of
// `module`; empty when that table has none.
std::wstring TableText(HMODULE module, TUiLanguage language, unsigned id);

}  // namespace classlib

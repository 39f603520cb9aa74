#include "classlib/system/ui_text.h"

namespace classlib {

namespace {

// A string table is stored in blocks of 16 texts; the block of an id is
// resource id / 16 + 1, and each text in it is its length then its units.
constexpr unsigned kTextsPerBlock = 16;

}  // namespace

TUiLanguage UserUiLanguage() {
    static const TUiLanguage language = LanguageOfUi(::GetUserDefaultUILanguage());
    return language;
}

LANGID TableLanguageId(TUiLanguage language) {
    return language == TUiLanguage::Japanese ? MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)
                                             : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

// LoadStringW would pick the table by the thread's language, which need not
// be the user's: the block is looked up in the language asked for instead.
std::wstring TableText(HMODULE module, TUiLanguage language, unsigned id) {
    const HRSRC block =
        ::FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(id / kTextsPerBlock + 1), TableLanguageId(language));
    if (block == nullptr) return {};
    const HGLOBAL loaded = ::LoadResource(module, block);
    const auto* units = loaded == nullptr ? nullptr : static_cast<const wchar_t*>(::LockResource(loaded));
    if (units == nullptr) return {};
    const wchar_t* const end = units + ::SizeofResource(module, block) / sizeof(wchar_t);
    for (unsigned index = id % kTextsPerBlock; index > 0 && units < end; --index) units += 1 + *units;
    if (units >= end || units + 1 + *units > end) return {};
    return std::wstring(units + 1, *units);
}

std::wstring UiText(unsigned id) { return TableText(::GetModuleHandleW(nullptr), UserUiLanguage(), id); }

std::wstring UiText(unsigned id, std::initializer_list<std::wstring_view> arguments) {
    return FormatText(UiText(id), arguments);
}

}  // namespace classlib

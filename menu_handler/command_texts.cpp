#include "menu_handler/command_texts.h"

#include <objbase.h>

#include <cwchar>
#include <string>
#include <string_view>

#include "classlib/system/ui_text.h"
#include "menu_handler/guarded_call.h"
#include "menu_handler/zolt_beside.h"

namespace menu_handler {

namespace {

// ZOLT.exe's icon has resource id 1; a negative number names an id, not an index.
constexpr wchar_t kZoltIconResource[] = L",-1";

HRESULT CopyForCaller(std::wstring_view text, LPWSTR* copy) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    *copy = static_cast<LPWSTR>(::CoTaskMemAlloc(bytes));
    if (*copy == nullptr) return E_OUTOFMEMORY;
    std::wmemcpy(*copy, text.data(), text.size());
    (*copy)[text.size()] = L'\0';
    return S_OK;
}

}  // namespace

HRESULT CopyTitle(unsigned id, LPWSTR* title) noexcept {
    if (title == nullptr) return E_POINTER;
    *title = nullptr;
    return GuardedCall([&] {
        const std::wstring text = classlib::TableText(ThisModule(), classlib::UserUiLanguage(), id);
        return text.empty() ? E_UNEXPECTED : CopyForCaller(text, title);
    });
}

HRESULT CopyIconReference(LPWSTR* icon) noexcept {
    if (icon == nullptr) return E_POINTER;
    *icon = nullptr;
    return GuardedCall([&] { return CopyForCaller(ZoltExePath() + kZoltIconResource, icon); });
}

}  // namespace menu_handler

#include "folder_tool/com_server/selected_items_server.h"

#include <cwchar>
#include <iterator>
#include <string>

#include "classlib/system/exception.h"
#include "classlib/system/program_text.h"
#include "folder_tool/com_server/class_factory.h"
#include "folder_tool/res/text_ids.h"
#include "product/class_ids.h"

namespace folder_tool {

namespace {

// The call with its code, which the system's words alone may not give.
[[noreturn]] void ThrowStartFailure(const wchar_t* call, HRESULT result) {
    wchar_t code[16];
    std::swprintf(code, std::size(code), L" 0x%08lX", static_cast<unsigned long>(result));
    const std::wstring callAndCode = call + std::wstring(code);
    throw classlib::SystemCallError(classlib::UiText(IDS_ZOLT_CANNOT_RECEIVE), callAndCode.c_str(),
                                    static_cast<unsigned long>(result));
}

}  // namespace

TSelectedItemsServer::TSelectedItemsServer() : target_(classlib::MakeComObject<TSelectedItemsDropTarget>()) {
    if (!apartment_.Joined()) ThrowStartFailure(L"CoInitializeEx", apartment_.Result());
    const auto factory = classlib::MakeComObject<TSelectedItemsFactory>(target_.As<IDropTarget>());
    if (!target_ || !factory) ThrowStartFailure(L"CoRegisterClassObject", E_OUTOFMEMORY);
    const HRESULT registered = ::CoRegisterClassObject(product::kSelectionClassId, factory.get(), CLSCTX_LOCAL_SERVER,
                                                       REGCLS_SINGLEUSE, registration_.put());
    if (FAILED(registered)) ThrowStartFailure(L"CoRegisterClassObject", registered);
}

std::vector<std::wstring> TSelectedItemsServer::WaitForDrop(DWORD limitMs) {
    const classlib::UniqueThreadTimer limit(::SetTimer(nullptr, 0, limitMs, nullptr));
    if (!limit) return {};
    MSG msg;
    while (!target_->Dropped() && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == limit.get()) break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return target_->TakePaths();
}

}  // namespace folder_tool

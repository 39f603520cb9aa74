#include "classlib/ui/application.h"

#include <memory>

#include "classlib/res/text_ids.h"
#include "classlib/system/exception.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/window_class.h"

namespace classlib {

namespace {

std::wstring CurrentExceptionMessage() {
    try {
        throw;
    } catch (const Exception& error) {
        return error.Message();
    } catch (const std::exception& error) {
        return DecodeCodePage(error.what(), CP_ACP);
    } catch (...) {
        return UiText(IDS_CLASSLIB_UNKNOWN_ERROR);
    }
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr), previous_(RegisterApplicationServices(this)) {}

TApplication::~TApplication() {
    // Made on the stack, so not freed with delete: the last destructor of the
    // chain tears it down itself. Its forms go before the hidden window.
    Teardown();
    RegisterApplicationServices(previous_);
}

// Only an application object registers itself.
TApplication& Application() { return static_cast<TApplication&>(ApplicationServices()); }

void TApplication::Initialize() {
    if (window_) return;
    // A class of ours without a control: its messages go to DefWindowProcW.
    static const wchar_t kClassName[] = L"ClasslibApplication";
    RegisterControlClass(kClassName, nullptr);
    // Hidden and empty, the window needs no place on the screen: asking the
    // screen's size for one would cost two calls into the system.
    window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, title_.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_) throw WindowCreationError(kClassName, GetLastError());
}

void TApplication::SetTitle(std::wstring title) {
    title_ = std::move(title);
    if (window_) SetWindowTextW(window_.get(), title_.c_str());
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    if (!terminated_) mainForm_->Show();
    MSG msg;
    while (!terminated_ && GetMessageW(&msg, nullptr, 0, 0) > 0) ProcessMessage(msg);
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ProcessMessage(msg);
    }
}

void TApplication::ProcessMessage(MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSCHAR) {
        if (TWinControl* control = TWinControl::FromHandle(msg.hwnd)) {
            TCustomForm* form = GetParentForm(control);
            try {
                if (form != nullptr && form->DialogKey(msg)) return;
            } catch (...) {
                HandleException(form);
                return;
            }
        }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void TApplication::HandleException(TObject* Sender) {
    const std::wstring message = CurrentExceptionMessage();
    if (OnException) {
        OnException(Sender, message);
        return;
    }
    ShowException(message);
}

std::wstring TApplication::ExceptionText(const std::wstring& message) {
    if (!message.empty() && message.back() == L'.') return message;
    return message + L'.';
}

void TApplication::ShowException(const std::wstring& message) {
    MessageBoxW(GetActiveWindow(), ExceptionText(message).c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == mainForm_) mainForm_ = nullptr;
}

}  // namespace classlib

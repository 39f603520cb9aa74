#pragma once
// The application object: the hidden top-level window made before any
// form, the title, the main form, the message loop with dialog keys, and the
// standard display of an exception that escapes an event handler.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "classlib/system/unique_handle.h"
#include "classlib/ui/application_services.h"
#include "classlib/ui/form.h"

namespace classlib {

// The program makes one before any window and keeps it until it ends; the
// windows below find it through ApplicationServices.
class TApplication final : public TComponent, public TApplicationServices {
public:
    TApplication();
    ~TApplication() override;

    // Makes the hidden application window. It takes the top of the Z-order
    // now and never moves, so the windows below it are those that were
    // there when the program started. Throws an Exception when the system
    // cannot make it.
    void Initialize();
    HWND Handle() const { return window_.get(); }

    const std::wstring& Title() const override { return title_; }
    void SetTitle(std::wstring title);
    // The main form owns the taskbar button, not the hidden window.
    void SetMainFormOnTaskBar(bool on) { mainFormOnTaskBar_ = on; }

    // Makes a form owned by the application, from the application and
    // `arguments`; the first one is the main form.
    template <typename T, typename... Arguments>
    T* CreateForm(Arguments&&... arguments) {
        auto* form = new T(this, std::forward<Arguments>(arguments)...);
        const bool first = mainForm_ == nullptr;
        if (first) form->SetShowOnTaskbar(mainFormOnTaskBar_);
        try {
            form->AfterConstruction();
        } catch (...) {
            delete form;
            throw;
        }
        if (first) mainForm_ = form;
        return form;
    }
    TCustomForm* MainForm() const override { return mainForm_; }

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate() override;
    bool Terminated() const { return terminated_; }
    // Handles the messages that are waiting, then returns.
    void ProcessMessages();

    // Call inside a catch block: shows the exception being handled, or hands
    // it to OnException when that is set.
    void HandleException(TObject* Sender) override;
    void ShowException(const std::wstring& message);
    // The text the standard display shows: the message with a full stop.
    static std::wstring ExceptionText(const std::wstring& message);
    std::function<void(TObject* Sender, const std::wstring& Message)> OnException;

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ProcessMessage(MSG& msg);

    UniqueHwnd window_;
    std::wstring title_;
    bool mainFormOnTaskBar_ = false;
    bool terminated_ = false;
    TCustomForm* mainForm_ = nullptr;           // owned as a component
    TApplicationServices* previous_ = nullptr;  // registered before this one; not owned
};

// The program's application object, which the program has made.
TApplication& Application();

// How a program starts and runs: its application object with its hidden
// window, the main form owning the taskbar button, the title, the main form
// made, then the message loop until it closes. An error on the way is shown
// by the standard display; without a main form the program then ends. The
// main form is made from the application and `arguments`.
template <typename MainForm, typename... Arguments>
void RunApplication(const std::wstring& title, Arguments&&... arguments) {
    TApplication application;
    try {
        application.Initialize();
        application.SetMainFormOnTaskBar(true);
        application.SetTitle(title);
        application.CreateForm<MainForm>(std::forward<Arguments>(arguments)...);
    } catch (...) {
        application.HandleException(nullptr);
    }
    application.Run();
}

}  // namespace classlib

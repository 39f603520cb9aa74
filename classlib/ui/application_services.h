#pragma once
// What the windows and dialogs need of the application object, declared
// below them so that none of them reaches up to it. The application object
// registers itself here when it is made.
#include <string>

namespace classlib {

class TObject;
class TCustomForm;

class TApplicationServices {
public:
    // Call inside a catch block: the standard display of the exception
    // being handled.
    virtual void HandleException(TObject* Sender) = 0;
    virtual TCustomForm* MainForm() const = 0;
    virtual const std::wstring& Title() const = 0;
    // Ends the message loop.
    virtual void Terminate() = 0;

protected:
    ~TApplicationServices() = default;
};

// The registered application object. A program makes one before any window;
// one that has not is told so and ended, since there is nobody to show its
// errors to.
TApplicationServices& ApplicationServices();
// Registers `services` (null for none) and returns the one registered
// before, for its owner to put back when it goes.
TApplicationServices* RegisterApplicationServices(TApplicationServices* services);

}  // namespace classlib

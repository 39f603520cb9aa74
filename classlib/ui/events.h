#pragma once
// Event types shared by the components and forms.
#include <functional>
#include <utility>

#include "classlib/ui/component.h"

namespace classlib {

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// An event bound to a handler method of an object, the way a form's
// description ties each event to its handler. Converts to any event type
// whose parameters the method takes.
template <typename Object, typename... Args>
auto BindEvent(Object* object, void (Object::*handler)(Args...)) {
    return [object, handler](Args... args) { (object->*handler)(std::forward<Args>(args)...); };
}

}  // namespace classlib

#pragma once
// Event types shared by the components and forms.
#include <functional>

#include "classlib/ui/component.h"

namespace classlib {

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

}  // namespace classlib

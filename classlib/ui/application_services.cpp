/*
 * Keeps one process-wide pointer to the application object, which registration swaps and lookups
 * dereference.
 */
#include "classlib/ui/application_services.h"

#include <windows.h>

#include <utility>

#include "classlib/res/text_ids.h"
#include "classlib/system/ui_text.h"

namespace classlib {

namespace {

TApplicationServices* registered = nullptr;  // not owned

}  // namespace

TApplicationServices& ApplicationServices() {
    if (registered == nullptr) FatalAppExitW(0, UiText(IDS_CLASSLIB_NO_APPLICATION).c_str());
    return *registered;
}

TApplicationServices* RegisterApplicationServices(TApplicationServices* services) {
    // Handing back the old pointer lets registrations nest, provided they are undone in reverse
    // order.
    return std::exchange(registered, services);
}

}  // namespace classlib

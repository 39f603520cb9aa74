#include "classlib/ui/application_services.h"

#include <windows.h>

#include <utility>

namespace classlib {

namespace {

TApplicationServices* registered = nullptr;  // not owned

}  // namespace

TApplicationServices& ApplicationServices() {
    if (registered == nullptr) FatalAppExitW(0, L"アプリケーション オブジェクトが作られていません。");
    return *registered;
}

TApplicationServices* RegisterApplicationServices(TApplicationServices* services) {
    return std::exchange(registered, services);
}

}  // namespace classlib

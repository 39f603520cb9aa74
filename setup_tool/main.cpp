// Setup_ZOLT: one window that registers or removes the Explorer verb of ZOLT.
#include <windows.h>

#include "classlib/ui/application.h"
#include "setup_tool/setup_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    classlib::RunApplication<setup_tool::TSetupForm>(L"Setup_ZOLT");
    return 0;
}

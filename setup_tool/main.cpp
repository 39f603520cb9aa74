// Setup_ZOLT: one window that registers or removes the Explorer verb of ZOLT.
#include <windows.h>

#include "classlib/ui/application.h"
#include "setup_tool/setup_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    classlib::TApplication application;
    try {
        application.Initialize();
        application.SetMainFormOnTaskBar(true);
        application.SetTitle(L"Setup_ZOLT");
        application.CreateForm<setup_tool::TSetupForm>();
    } catch (...) {
        application.HandleException(nullptr);
    }
    application.Run();
    return 0;
}

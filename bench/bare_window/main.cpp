// BareWindow.exe, the program the start-up figure measures against.
// Built a second time with BARE_WINDOW_READS_APPDATA, it first asks the shell
// for the roaming settings folder, as ZOLT must before it shows anything; that
// build tells how much of ZOLT's start-up is loading the shell.
#include <windows.h>
#ifdef BARE_WINDOW_READS_APPDATA
#include <shlobj.h>
#endif

#include "bench/bare_window/bare_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#ifdef BARE_WINDOW_READS_APPDATA
    wchar_t settingsFolder[MAX_PATH];
    ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, settingsFolder);
#endif
    return bench::RunBareWindow(instance, show);
}

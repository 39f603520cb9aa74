// The window's settings: where it stood and whether it stays on top, read
// when it opens and written once when it closes or the session ends. Without
// a settings folder there are none, and the user is told so once.
#include "classlib/system/exception.h"
#include "classlib/system/mem_ini_file.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/res/text_ids.h"
#include "folder_tool/window/main_form.h"

namespace folder_tool {

using namespace classlib;

namespace {

const wchar_t kSettingsFile[] = L"ZOLT.ini";
const wchar_t kWindowSection[] = L"Window";

}  // namespace

void TMainForm::ReadWindowSettings() {
    if (!settingsKept_) return;
    // A settings file that cannot be read leaves the design values; the rest
    // of the start-up must still run, or the window is useless.
    try {
        const TMemIniFile ini(desktop_util::AppDataDir + kSettingsFile);
        // One move to the stored place.
        const int top = ini.ReadInteger(kWindowSection, L"Top", Top());
        const int left = ini.ReadInteger(kWindowSection, L"Left", Left());
        SetBounds(left, top, Width(), Height());
        PPMostTop->SetChecked(ini.ReadInteger(kWindowSection, L"MostTop", PPMostTop->Checked() ? 1 : 0) != 0);
    } catch (...) {
        ShowSettingsFault();
    }
}

void TMainForm::WriteWindowSettings(bool showFailure) {
    // Written once: at the end of the session or at the close, whichever
    // comes first. A settings file that cannot be written is reported once;
    // the window must stay closable.
    if (!settingsKept_ || settingsWritten_) return;
    settingsWritten_ = true;
    try {
        TMemIniFile ini(desktop_util::AppDataDir + kSettingsFile);
        ini.WriteInteger(kWindowSection, L"Top", Top());
        ini.WriteInteger(kWindowSection, L"Left", Left());
        ini.WriteInteger(kWindowSection, L"MostTop", PPMostTop->Checked() ? 1 : 0);
        ini.UpdateFile();
    } catch (...) {
        if (showFailure) ShowSettingsFault();
    }
}

void TMainForm::ShowSettingsFault() {
    // A file that could not be read at the start (too large, a folder of its
    // name) fails the same way at the close: one box says it.
    try {
        throw;
    } catch (const Exception& fault) {
        if (fault.Message() == shownSettingsFault_) return;
        shownSettingsFault_ = fault.Message();
        Application().HandleException(this);
    } catch (...) {
        Application().HandleException(this);
    }
}

void TMainForm::TellSettingsNotKept() {
    MessageBoxW(Handle(), UiText(IDS_ZOLT_SETTINGS_NOT_KEPT).c_str(), Application().Title().c_str(),
                MB_OK | MB_ICONWARNING);
}

}  // namespace folder_tool

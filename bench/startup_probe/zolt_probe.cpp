// StartupProbe.exe: ZOLT's start-up as folder_tool/main.cpp runs it, linked
// with the same libraries, resources and manifest, with its steps marked and
// its Win32 calls timed. See probe_run.h for the command line.
#include <windows.h>

#include <utility>

#include "bench/startup_probe/call_accounting.h"
#include "bench/startup_probe/probe_run.h"
#include "bench/timing.h"
#include "classlib/system/param_str.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/rules/program_start.h"
#include "folder_tool/window/main_form.h"

namespace {

bench::ProbeRun* probe = nullptr;  // not owned: lives in wWinMain

// Names the control's window in the totals by window, if it has one by now.
void NameWindow(classlib::TWinControl* control, const char* name) {
    if (control->HandleAllocated()) bench::NameWindow(control->Handle(), name);
}

// The main window with its description and creation handler marked.
class ProbedMainForm : public folder_tool::TMainForm {
public:
    // Made right after the application object is set up.
    ProbedMainForm(classlib::TComponent* owner, folder_tool::TProgramStart start) : TMainForm(owner, std::move(start)) {
        probe->Mark(bench::probe_mark::kApplication);
        bench::NameWindow(classlib::Application().Handle(), "hidden application window");
    }

protected:
    void ReadDescription() override {
        TMainForm::ReadDescription();
        probe->Mark(bench::probe_mark::kDescription);
        OnCreate = [this, formCreate = std::move(OnCreate)](classlib::TObject* sender) {
            probe->Mark(bench::probe_mark::kLoaded);
            formCreate(sender);
            probe->Mark(bench::probe_mark::kCreationHandler);
            NameWindows();
        };
    }

private:
    // The windows made by now, shown or not; the totals, taken when the
    // window is ready, go by these names.
    void NameWindows() {
        for (const auto& [control, name] : {std::pair<classlib::TWinControl*, const char*>{this, "form"},
                                            {MemoDir, "MemoDir"},
                                            {EditPath, "EditPath"},
                                            {EditDir, "EditDir"},
                                            {PanelBtn, "PanelBtn"},
                                            {BtnOption, "BtnOption"},
                                            {BtnOK, "BtnOK"},
                                            {BtnCancel, "BtnCancel"},
                                            {BtnMany, "BtnMany"}})
            NameWindow(control, name);
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    bench::ProbeRun run(bench::NowSeconds(), L"ClasslibEdit");
    probe = &run;

    // What follows is folder_tool/main.cpp with the steps marked.
    if (!desktop_util::InitAppDataFolder(L"ZOLT", false)) return 0;
    run.Mark(bench::probe_mark::kSettingsFolder);
    run.CountCallsFromHere();

    classlib::RunApplication<ProbedMainForm>(L"ZOLT", folder_tool::ParseProgramStart(classlib::ParamStr(1)));
    return 0;
}

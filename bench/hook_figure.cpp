#include "bench/hook_figure.h"

#include <windows.h>

#include <memory>

#include "bench/timing.h"
#include "classlib/ui/form.h"
#include "components/ctlhook.h"

namespace bench {

namespace {

// Goes through the whole procedure chain to the default handling.
constexpr UINT kProbeMessage = WM_APP + 1;
constexpr int kMessagesPerRun = 20000;

class FormHook : public components::TControlHook {
public:
    using TControlHook::SetTarget;
    using TControlHook::TControlHook;
};

// Hooks itself while its description is read, as the main window does.
class HookedForm : public classlib::TCustomForm {
public:
    using TCustomForm::TCustomForm;

protected:
    void ReadDescription() override { NewComponent<FormHook>(L"Hook")->SetTarget(components::htForm); }
};

// Seconds per message of a SendMessageW round trip.
double TimeMessages(HWND window) {
    const double start = NowSeconds();
    for (int i = 0; i < kMessagesPerRun; ++i) ::SendMessageW(window, kProbeMessage, 0, 0);
    return (NowSeconds() - start) / kMessagesPerRun;
}

}  // namespace

Row HookFigure(int pairs) {
    const std::unique_ptr<HookedForm> hooked(classlib::CreateForm<HookedForm>(nullptr));
    const std::unique_ptr<classlib::TCustomForm> plain(classlib::CreateForm<classlib::TCustomForm>(nullptr));
    const HWND hookedWindow = hooked->Handle();
    const HWND plainWindow = plain->Handle();
    const PairedTimes times = RunAlternating(
        pairs, [&] { return TimeMessages(hookedWindow); }, [&] { return TimeMessages(plainWindow); });
    return RatioRow("One message through the hooked form vs the same form unhooked", Nanoseconds(times.MedianTool()),
                    Nanoseconds(times.MedianLimit()), times.MedianRatio(), 1.1);
}

}  // namespace bench

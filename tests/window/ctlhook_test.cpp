#include "components/ctlhook.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "classlib/system/exception.h"
#include "classlib/ui/button.h"
#include "classlib/ui/form.h"
#include "classlib/ui/panel.h"

namespace {

using classlib::TComponent;
using classlib::TCustomForm;
using classlib::TMessage;
using classlib::TPanel;
using classlib::TWinControl;
using classlib::TWndMethod;
using components::htControl;
using components::htForm;
using components::TControlHook;
using components::THookTarget;

constexpr UINT kProbeMessage = WM_APP + 77;

// Opens Target and the stored handle, and records what the hook does.
class ProbeHook : public TControlHook {
public:
    using TControlHook::SetTarget;
    using TControlHook::Target;
    using TControlHook::TControlHook;

    HWND HookedWindow() const { return FHWndHookTarget; }
    static HWND Pending() { return NewWindowPending(); }

    std::vector<int> Reasons;
    // Every message that passed the hook, with the handle known at that moment.
    std::vector<std::pair<UINT, HWND>> Seen;

protected:
    void TargetHandleChanged(int Reason) override {
        TControlHook::TargetHandleChanged(Reason);
        Reasons.push_back(Reason);
    }
    void TargetWndProc(TMessage& Message) override {
        Seen.emplace_back(Message.Msg, FHWndHookTarget);
        TControlHook::TargetWndProc(Message);
    }
};

class ProbeForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
    int ProbesReceived = 0;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == kProbeMessage) ++ProbesReceived;
        TCustomForm::WndProc(message);
    }
};

// Hooks itself while its description is read, as the main window does.
class HookedForm : public ProbeForm {
public:
    using ProbeForm::ProbeForm;
    ProbeHook* Hook = nullptr;

protected:
    void ReadDescription() override {
        Hook = NewComponent<ProbeHook>(L"Hook");
        Hook->SetTarget(htForm);
    }
};

// Every procedure written into the panel, kept in a log that outlives it.
using WriteLog = std::vector<TWndMethod>;

class LoggingPanel : public TPanel {
public:
    LoggingPanel(TComponent* owner, WriteLog& log) : TPanel(owner), log_(log) {}
    void SetWindowProc(const TWndMethod& method) override {
        log_.push_back(method);
        TPanel::SetWindowProc(method);
    }
    int ProbesReceived = 0;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == kProbeMessage) ++ProbesReceived;
        TPanel::WndProc(message);
    }

private:
    WriteLog& log_;
};

// What lies in a freed panel's memory: a stand-in with the panel's last
// procedure that counts every write into the freed panel.
class FreedPanel : public TPanel {
public:
    explicit FreedPanel(const TWndMethod& lastProcedure) : TPanel(nullptr) { TPanel::SetWindowProc(lastProcedure); }
    void SetWindowProc(const TWndMethod&) override { ++WritesAfterFree; }
    static inline int WritesAfterFree = 0;
};

alignas(TPanel) unsigned char panelMemory[sizeof(TPanel)];

// A panel whose memory stays readable once it is freed, and holds a FreedPanel
// from then on. One at a time.
class TrackedPanel : public TPanel {
public:
    using TPanel::TPanel;
    ~TrackedPanel() override { lastProcedure_ = WindowProc(); }
    static void* operator new(std::size_t) { return panelMemory; }
    static void operator delete(void* memory) { ::new (memory) FreedPanel(lastProcedure_); }

private:
    static inline TWndMethod lastProcedure_;
};
static_assert(sizeof(TrackedPanel) == sizeof(TPanel) && sizeof(FreedPanel) == sizeof(TPanel));

int ProbesSeen(const ProbeHook& hook) {
    return static_cast<int>(std::count_if(hook.Seen.begin(), hook.Seen.end(),
                                          [](const auto& seen) { return seen.first == kProbeMessage; }));
}

template <typename T>
std::unique_ptr<T> MakeForm() {
    return std::unique_ptr<T>(classlib::CreateForm<T>(nullptr));
}

std::wstring RaisedMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const classlib::Exception& e) {
        return e.Message();
    }
    return L"";
}

bool IsHooked(TWinControl* control) { return control->WindowProc() != control->OwnWindowProc(); }

TEST(ControlHook, HooksItsFormWhileLoadingAndPassesEveryMessageOn) {
    auto form = MakeForm<HookedForm>();
    ProbeHook* hook = form->Hook;
    EXPECT_EQ(hook->HookedWindow(), form->Handle());
    EXPECT_TRUE(IsHooked(form.get()));

    hook->Seen.clear();
    SendMessageW(form->Handle(), kProbeMessage, 0, 0);
    EXPECT_EQ(form->ProbesReceived, 1);
    EXPECT_EQ(ProbesSeen(*hook), 1);
    EXPECT_TRUE(hook->Reasons.empty());
}

// A scene owned by one root component, in which the hook looks for a target.
struct Scene {
    std::unique_ptr<TComponent> root = std::make_unique<TComponent>(nullptr);
    TWinControl* control = nullptr;
};

TEST(ControlHook, NothingToHookRaisesOnlyForForms) {
    const wchar_t kRaised[] = L"フック先を特定できません。";
    struct Case {
        const char* name;
        THookTarget target;
        std::function<void(Scene&)> build;
        const wchar_t* raised;
    };
    const Case cases[] = {
        {"owners hold no form", htForm, [](Scene&) {}, kRaised},
        {"control without a parent", htForm, [](Scene& s) { s.control = new TPanel(s.root.get()); }, kRaised},
        {"outermost parent is no form", htForm,
         [](Scene& s) {
             auto* outer = new TPanel(s.root.get());
             s.control = new TPanel(s.root.get());
             s.control->SetParent(outer);
         },
         kRaised},
        {"control target without a control", htControl, [](Scene&) {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        c.build(scene);
        auto* hook = new ProbeHook(scene.root.get());
        // With a control, it is hooked first, so the failing setter must unhook it.
        if (scene.control != nullptr) hook->SetControl(scene.control);
        EXPECT_EQ(RaisedMessage([&] { hook->SetTarget(c.target); }), c.raised);
        EXPECT_EQ(hook->Target(), c.target);
        EXPECT_EQ(hook->HookedWindow(), nullptr);
        if (scene.control != nullptr) {
            EXPECT_FALSE(IsHooked(scene.control));
        }
    }
}

TEST(ControlHook, FormTargetHooksTheFormThatHoldsTheControl) {
    struct Case {
        const char* name;
        // Builds the scene on the outer form; returns the control and the expected target.
        std::function<std::pair<TWinControl*, TWinControl*>(TCustomForm*)> build;
    };
    const Case cases[] = {
        {"button on a panel",
         [](TCustomForm* form) -> std::pair<TWinControl*, TWinControl*> {
             auto* panel = new TPanel(form);
             panel->SetParent(form);
             auto* button = new classlib::TButton(form);
             button->SetParent(panel);
             return {button, form};
         }},
        {"form inside a form",
         [](TCustomForm* form) -> std::pair<TWinControl*, TWinControl*> {
             auto* inner = classlib::CreateForm<TCustomForm>(form);
             inner->SetParent(form);
             return {inner, inner};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outer = MakeForm<TCustomForm>();
        auto [control, expected] = c.build(outer.get());
        auto* hook = new ProbeHook(outer.get());
        hook->SetControl(control);
        hook->SetTarget(htForm);
        EXPECT_EQ(hook->HookedWindow(), expected->Handle());
        EXPECT_TRUE(IsHooked(expected));
        EXPECT_FALSE(IsHooked(control == expected ? outer.get() : control));
    }
}

TEST(ControlHook, SettingTheSameControlAgainKeepsItsOwnProcedureSaved) {
    auto form = MakeForm<TCustomForm>();
    WriteLog log;
    auto* panel = new LoggingPanel(form.get(), log);
    panel->SetParent(form.get());
    auto* hook = new ProbeHook(form.get());

    hook->SetControl(panel);
    EXPECT_TRUE(panel->HandleAllocated()) << "hooking makes the window";
    EXPECT_EQ(hook->HookedWindow(), panel->Handle());
    hook->SetControl(panel);

    ASSERT_EQ(log.size(), 3u);
    const TWndMethod own = panel->OwnWindowProc();
    EXPECT_NE(log[0], own);
    EXPECT_EQ(log[1], own);
    EXPECT_EQ(log[2], log[0]);
    // Had the hook saved itself, this message would go round for ever.
    SendMessageW(panel->Handle(), kProbeMessage, 0, 0);
    EXPECT_EQ(panel->ProbesReceived, 1);

    delete hook;
    EXPECT_EQ(panel->WindowProc(), own);
    EXPECT_EQ(log.size(), 4u);
}

TEST(ControlHook, FollowsTheWindowThroughRecreation) {
    auto form = MakeForm<HookedForm>();
    ProbeHook* hook = form->Hook;
    const HWND before = form->Handle();
    hook->Seen.clear();

    form->RecreateWnd();
    const HWND after = form->Handle();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);

    const auto& seen = hook->Seen;
    const auto destroy = std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.first == WM_DESTROY; });
    const auto create = std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.first == WM_CREATE; });
    ASSERT_NE(destroy, seen.end());
    ASSERT_NE(create, seen.end());
    ASSERT_NE(create + 1, seen.end());
    EXPECT_EQ(destroy->second, nullptr);
    EXPECT_EQ(create->second, ProbeHook::Pending());
    EXPECT_EQ((create + 1)->second, after);
    EXPECT_EQ(hook->Reasons, (std::vector<int>{1, 2}));
    EXPECT_EQ(hook->HookedWindow(), after);

    SendMessageW(after, kProbeMessage, 0, 0);
    EXPECT_EQ(form->ProbesReceived, 1);
}

TEST(ControlHook, ControlFreedFirstDropsTheHookWithoutWritingBack) {
    // Told through the shared owner, and through a link of its own.
    for (const bool ownedByForm : {true, false}) {
        SCOPED_TRACE(ownedByForm ? "owned by the form" : "without owner");
        auto form = MakeForm<TCustomForm>();
        WriteLog log;
        auto* panel = new LoggingPanel(form.get(), log);
        panel->SetParent(form.get());
        std::unique_ptr<ProbeHook> hook(new ProbeHook(ownedByForm ? form.get() : nullptr));
        hook->SetControl(panel);
        ASSERT_EQ(log.size(), 1u);

        delete panel;
        EXPECT_EQ(hook->HookedWindow(), nullptr);
        ASSERT_FALSE(hook->Reasons.empty());
        EXPECT_EQ(hook->Reasons.back(), 1);
        EXPECT_EQ(hook->Control(), nullptr);

        hook.reset();
        EXPECT_EQ(log.size(), 1u);
    }
}

// The owner frees both; the hook hears of the control's end through it, in
// either order of creation, and never writes into the freed control.
TEST(ControlHook, HookAndItsControlFreedTogetherByTheirOwner) {
    for (const bool hookFirst : {true, false}) {
        SCOPED_TRACE(hookFirst ? "hook made first" : "control made first");
        FreedPanel::WritesAfterFree = 0;
        auto form = MakeForm<TCustomForm>();
        ProbeHook* hook = hookFirst ? new ProbeHook(form.get()) : nullptr;
        auto* panel = new TrackedPanel(form.get());
        panel->SetParent(form.get());
        if (!hookFirst) hook = new ProbeHook(form.get());
        hook->SetControl(panel);
        ASSERT_TRUE(IsHooked(panel));

        form.reset();
        EXPECT_EQ(FreedPanel::WritesAfterFree, 0);
    }
}

// Three hooks on one panel, taken off in every order: after each removal a
// message reaches the panel once, passes every hook still on once and no hook
// that is off.
TEST(ControlHook, HooksOnOneControlComeOffInAnyOrder) {
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        auto form = MakeForm<TCustomForm>();
        WriteLog log;
        auto* panel = new LoggingPanel(form.get(), log);
        panel->SetParent(form.get());
        std::array<ProbeHook*, 3> hooks{};
        for (ProbeHook*& hook : hooks) {
            hook = new ProbeHook(form.get());
            hook->SetControl(panel);
        }
        std::array<bool, 3> on = {true, true, true};
        for (const int removed : order) {
            hooks[removed]->SetControl(nullptr);
            on[removed] = false;
            for (ProbeHook* hook : hooks) hook->Seen.clear();
            const int received = panel->ProbesReceived;
            SendMessageW(panel->Handle(), kProbeMessage, 0, 0);
            EXPECT_EQ(panel->ProbesReceived, received + 1);
            for (std::size_t i = 0; i < hooks.size(); ++i) EXPECT_EQ(ProbesSeen(*hooks[i]), on[i] ? 1 : 0) << i;
        }
        EXPECT_EQ(panel->WindowProc(), panel->OwnWindowProc());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(ControlHook, AtDesignTimeStoresValuesAndHooksNothing) {
    Scene scene;
    WriteLog log;
    auto* panel = new LoggingPanel(scene.root.get(), log);
    auto* hook = new ProbeHook(scene.root.get());
    hook->SetDesigning(true);

    hook->SetControl(panel);
    EXPECT_NO_THROW(hook->SetTarget(htForm));
    EXPECT_EQ(hook->Control(), panel);
    EXPECT_EQ(hook->Target(), htForm);
    EXPECT_EQ(hook->HookedWindow(), nullptr);
    EXPECT_FALSE(panel->HandleAllocated());

    delete hook;
    EXPECT_TRUE(log.empty());
}

}  // namespace

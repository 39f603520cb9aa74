// The window layer: ownership and notification order, the form-description
// reader, window re-creation, dialog keys and the standard exception display.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/system/dpi.h"
#include "classlib/system/exception.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/application.h"
#include "classlib/ui/button.h"
#include "classlib/ui/edit.h"
#include "classlib/ui/form.h"
#include "tests/support/pump_messages.h"

namespace {

using namespace classlib;

std::vector<std::wstring> events;

// A component that writes down what happens to it.
class Recorder : public TComponent {
public:
    using TComponent::TComponent;
    ~Recorder() override { events.push_back(Name() + L" freed"); }
    void Loaded() override {
        TComponent::Loaded();
        events.push_back(Name() + L" loaded");
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove) events.push_back(Name() + L" told " + AComponent->Name() + L" goes");
    }
};

class RecordingForm : public TForm {
public:
    using TForm::TForm;
    TButton* Ok = nullptr;
    TButton* Cancel = nullptr;
    TEdit* Field = nullptr;
    Recorder* First = nullptr;
    bool loadingSeenByComponent = false;
    int okClicks = 0, cancelClicks = 0;

    void Loaded() override {
        TForm::Loaded();
        events.push_back(L"form loaded");
    }

protected:
    void ReadDescription() override {
        SetClientSize(200, 80);
        First = NewComponent<Recorder>(L"first");
        loadingSeenByComponent = First->ComponentState().Contains(csLoading);
        Field = NewComponent<TEdit>(L"Field");
        Field->SetParent(this);
        Field->SetBounds(0, 0, 200, 20);
        Field->SetTabOrder(0);
        Ok = NewComponent<TButton>(L"Ok");
        Ok->SetParent(this);
        Ok->SetBounds(0, 40, 80, 25);
        Ok->SetTabOrder(1);
        Ok->SetCaption(L"O&K");
        Ok->SetDefault(true);
        Ok->OnClick = [this](TObject*) { ++okClicks; };
        Cancel = NewComponent<TButton>(L"Cancel");
        Cancel->SetParent(this);
        Cancel->SetBounds(100, 40, 80, 25);
        Cancel->SetTabOrder(2);
        Cancel->SetCaption(L"&Cancel");
        Cancel->SetCancel(true);
        Cancel->OnClick = [this](TObject*) { ++cancelClicks; };
        OnCreate = [](TObject*) { events.push_back(L"OnCreate"); };
    }
};

// Sends a key as the message loop would see it and lets the form handle it.
bool Key(TForm& form, TWinControl& focused, UINT message, WPARAM key) {
    const MSG msg{focused.Handle(), message, key, 0, 0, {}};
    return form.DialogKey(msg);
}

TEST(ClasslibForm, DescriptionIsLoadedFormFirstThenComponentsThenOnCreate) {
    events.clear();
    std::unique_ptr<RecordingForm> form(CreateForm<RecordingForm>(nullptr));
    EXPECT_TRUE(form->loadingSeenByComponent);
    EXPECT_FALSE(form->First->ComponentState().Contains(csLoading));
    EXPECT_EQ(events, (std::vector<std::wstring>{L"form loaded", L"first loaded", L"OnCreate"}));
}

TEST(ClasslibForm, FreeingTellsLinkedComponentsAndFreesOwnedOnes) {
    events.clear();
    auto* owner = new Recorder(nullptr);
    owner->SetName(L"owner");
    auto* child = new Recorder(owner);
    child->SetName(L"child");
    auto* sibling = new Recorder(owner);
    sibling->SetName(L"sibling");
    Recorder outsider(nullptr);
    outsider.SetName(L"outsider");
    outsider.FreeNotification(owner);

    delete child;  // the owner passes the notice on to its other components
    EXPECT_EQ(events,
              (std::vector<std::wstring>{L"child freed", L"sibling told child goes", L"owner told child goes"}));
    events.clear();
    // Linked components hear of it before the owned ones go, and so does the
    // owner itself of each of those.
    delete owner;
    EXPECT_EQ(events, (std::vector<std::wstring>{L"outsider told owner goes", L"owner told sibling goes",
                                                 L"sibling freed", L"owner freed"}));
}

// A form that writes down what it is told, and whether its window is up then.
class TeardownForm : public TForm {
public:
    using TForm::TForm;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TForm::Notification(AComponent, Operation);
        if (Operation == opRemove)
            events.push_back(L"form told " + AComponent->Name() + L" goes" +
                             (HandleAllocated() ? L", window up" : L""));
    }

protected:
    void ReadDescription() override {
        for (const wchar_t* name : {L"a", L"b", L"c"}) NewComponent<Recorder>(name);
    }
};

TEST(ClasslibForm, FreeingAFormTakesItsWindowThenFreesItsComponentsNewestFirstTellingAllOfEach) {
    auto* form = CreateForm<TeardownForm>(nullptr);
    form->Show();
    events.clear();
    delete form;
    // The form's own Notification hears of each: the components are freed
    // while the form is still whole, after its window has gone.
    EXPECT_EQ(events, (std::vector<std::wstring>{
                          L"b told c goes",
                          L"a told c goes",
                          L"form told c goes",
                          L"c freed",
                          L"a told b goes",
                          L"form told b goes",
                          L"b freed",
                          L"form told a goes",
                          L"a freed",
                      }));
}

class TraceWindowProc : public TEdit {
public:
    using TEdit::TEdit;
    std::vector<UINT> seen;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_CREATE || message.Msg == WM_DESTROY) seen.push_back(message.Msg);
        TEdit::WndProc(message);
    }
};

TEST(ClasslibForm, RecreatedWindowKeepsItsTextAndPassesDestroyThenCreate) {
    std::unique_ptr<RecordingForm> form(CreateForm<RecordingForm>(nullptr));
    auto* edit = new TraceWindowProc(form.get());
    edit->SetParent(form.get());
    edit->SetText(L"kept");
    const HWND before = edit->Handle();
    edit->seen.clear();
    edit->RecreateWnd();
    EXPECT_NE(edit->Handle(), before);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_EQ(edit->seen, (std::vector<UINT>{WM_DESTROY, WM_CREATE}));
    EXPECT_EQ(edit->Text(), L"kept");
    // The control is found by its new window only; a window of no control
    // belongs to none.
    EXPECT_EQ(TWinControl::FromHandle(edit->Handle()), edit);
    EXPECT_EQ(TWinControl::FromHandle(before), nullptr);
    EXPECT_EQ(TWinControl::FromHandle(GetDesktopWindow()), nullptr);
}

TEST(ClasslibForm, DialogKeysReachTheRightButtons) {
    std::unique_ptr<RecordingForm> form(CreateForm<RecordingForm>(nullptr));
    form->Show();
    TWinControl& field = *form->Field;
    EXPECT_TRUE(Key(*form, field, WM_KEYDOWN, VK_RETURN));
    EXPECT_TRUE(Key(*form, field, WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(form->okClicks, 1);
    EXPECT_EQ(form->cancelClicks, 1);

    form->Ok->SetEnabled(false);  // Enter then goes to the field
    EXPECT_FALSE(Key(*form, field, WM_KEYDOWN, VK_RETURN));
    EXPECT_TRUE(Key(*form, field, WM_SYSCHAR, L'c'));
    EXPECT_FALSE(Key(*form, field, WM_SYSCHAR, L'k'));  // disabled
    EXPECT_EQ(form->cancelClicks, 2);

    form->Ok->SetEnabled(true);
    field.SetFocus();
    EXPECT_TRUE(Key(*form, field, WM_KEYDOWN, VK_TAB));
    EXPECT_TRUE(form->Ok->Focused());
    EXPECT_TRUE(Key(*form, *form->Ok, WM_KEYDOWN, VK_TAB));
    EXPECT_TRUE(Key(*form, *form->Cancel, WM_KEYDOWN, VK_TAB));
    EXPECT_TRUE(field.Focused());
}

TEST(ClasslibForm, MovingToAMonitorOfAnotherDpiScalesBoundsAndFonts) {
    std::unique_ptr<RecordingForm> form(CreateForm<RecordingForm>(nullptr));
    form->Font().SetHeight(-11);
    form->HandleNeeded();
    ASSERT_EQ(form->CurrentPPI(), 96);
    const int designHeight = form->Ok->Height();
    RECT suggested{100, 100, 100 + form->Width() * 2, 100 + form->Height() * 2};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form->CurrentPPI(), 192);
    EXPECT_EQ(form->Ok->Top(), 80);
    EXPECT_EQ(form->Ok->Width(), 160);
    EXPECT_EQ(form->Ok->Height(), designHeight * 2);
    EXPECT_EQ(form->Font().Height(), -22);
    EXPECT_EQ(form->Ok->Font().Height(), -22);  // the form's font, inherited
    RECT window{};
    GetWindowRect(form->Handle(), &window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.right - window.left, suggested.right - suggested.left);
}

TEST(ClasslibForm, EditFieldIsAsHighAsItsFontAndBordersAtTheNewDpi) {
    std::unique_ptr<RecordingForm> form(CreateForm<RecordingForm>(nullptr));
    form->HandleNeeded();
    RECT suggested{100, 100, 100 + form->Width() * 2, 100 + form->Height() * 2};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    const UniqueHdcScreen screen(GetDC(nullptr));
    const UniqueGdiSelection font = SelectInto(screen.get(), form->Field->Font().Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    EXPECT_EQ(form->Field->Height(), metrics.tmHeight + 8 * SystemMetricForPPI(SM_CYBORDER, 192));
}

// A form with one of the test program's icons.
template <int IconId>
class IconForm : public TForm {
public:
    using TForm::TForm;

protected:
    void ReadDescription() override {
        SetClientSize(120, 40);
        SetIconResource(IconId);
    }
};

// The icon that the system shows for a window: its own, or else its class's.
HICON ShownIcon(HWND window, WPARAM kind) {
    if (const auto own = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0))) return own;
    return reinterpret_cast<HICON>(GetClassLongPtrW(window, kind == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
}

HICON IconResource(int id, int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_SHARED));
}

TEST(ClasslibForm, FormCarriesItsIconInBothSizesWhicheverFormCameFirst) {
    std::unique_ptr<TForm> first(CreateForm<IconForm<1>>(nullptr));
    std::unique_ptr<TForm> second(CreateForm<IconForm<2>>(nullptr));
    std::unique_ptr<TForm> again(CreateForm<IconForm<1>>(nullptr));
    for (const auto& [form, id] : {std::pair<TForm*, int>{first.get(), 1}, {second.get(), 2}, {again.get(), 1}}) {
        SCOPED_TRACE(testing::Message() << "icon " << id);
        const HWND window = form->Handle();
        ASSERT_NE(IconResource(id, SM_CXICON), nullptr);
        EXPECT_EQ(ShownIcon(window, ICON_BIG), IconResource(id, SM_CXICON));
        EXPECT_EQ(ShownIcon(window, ICON_SMALL), IconResource(id, SM_CXSMICON));
    }
}

TEST(ClasslibForm, ExceptionInAHandlerGoesToTheStandardDisplayWithAFullStop) {
    std::vector<std::wstring> shown;
    Application().OnException = [&](TObject*, const std::wstring& message) { shown.push_back(message); };
    std::unique_ptr<RecordingForm> form(CreateForm<RecordingForm>(nullptr));
    form->Ok->OnClick = [](TObject*) { throw Exception(L"失敗しました"); };
    SendMessageW(form->Ok->Handle(), BM_CLICK, 0, 0);
    Application().OnException = nullptr;
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"失敗しました"}));
    EXPECT_EQ(TApplication::ExceptionText(L"フック先を特定できません。"), L"フック先を特定できません。.");
    EXPECT_EQ(TApplication::ExceptionText(L"Disk full."), L"Disk full.");
}

// A form whose creation handler fails, as a main form does when its start-up
// work throws.
class FailingCreateForm : public TForm {
public:
    using TForm::TForm;

protected:
    void ReadDescription() override {
        SetClientSize(120, 40);
        OnCreate = [](TObject*) { throw Exception(L"作成に失敗しました"); };
    }
};

TEST(ClasslibForm, ErrorOfTheCreationHandlerIsShownAndTheMainFormStillOpens) {
    TApplication application;  // its own, so that the form becomes its main form
    std::vector<std::wstring> shown;
    application.OnException = [&](TObject*, const std::wstring& message) { shown.push_back(message); };
    TForm* form = nullptr;
    EXPECT_NO_THROW(form = application.CreateForm<FailingCreateForm>());
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"作成に失敗しました"}));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(application.MainForm(), form);
    form->Show();
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

}  // namespace

#pragma once
// The main window of ZOLT as the program opens it, in a fixture that puts it
// on a scratch folder, with what its tests share: typing, keys, heights and
// the balloon.
#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/system/dpi.h"
#include "classlib/system/param_str.h"
#include "classlib/system/unique_handle.h"
#include "classlib/ui/application.h"
#include "desktop_util/app_data_folder.h"
#include "folder_tool/rules/program_start.h"
#include "folder_tool/window/main_form.h"
#include "tests/support/forced_ppi.h"
#include "tests/support/scratch_folder.h"

// Named, not anonymous: the fixtures are one type in every test file.
namespace main_window_test {

using classlib::TWinControl;
using folder_tool::TMainForm;
using test_support::ScratchFolder;

inline const wchar_t kOfferMultiple[] = L"複数(&M)";
inline const wchar_t kOfferSingle[] = L"単一(&M)";

// Replaces the control's text the way a paste does, so that the control
// reports the change (a memo reports none for a plain WM_SETTEXT).
inline void Paste(TWinControl* control, const std::wstring& text) {
    ::SendMessageW(control->Handle(), EM_SETSEL, 0, -1);
    ::SendMessageW(control->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Holds the given modifier keys down for this thread while it lives.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        ::GetKeyboardState(saved_);
        BYTE state[256];
        ::GetKeyboardState(state);
        for (int key : keys) state[key] |= 0x80;
        ::SetKeyboardState(state);
    }
    ~HeldKeys() { ::SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};

inline int Scaled(const TMainForm& form, int designPixels) {
    return classlib::ScalePixels(designPixels, form.CurrentPPI());
}

inline int OuterHeight(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// Every folder directly inside `path`.
inline std::vector<std::wstring> SubFolders(const std::wstring& path) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    classlib::UniqueFindHandle find(::FindFirstFileW((path + L"\\*").c_str(), &data));
    if (!find) return names;
    do {
        const std::wstring name = data.cFileName;
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(find.get(), &data));
    return names;
}

// The text of the balloon that says why OK is disabled; empty when none shows.
inline std::wstring ShownReason(const TMainForm& form) {
    const HWND balloon = form.BalloonReason.Handle();
    if (balloon == nullptr || !::IsWindowVisible(balloon)) return L"";
    return form.BalloonReason.Text();
}

struct ReasonStep {
    const wchar_t* text;    // typed into the control shown
    const wchar_t* reason;  // empty: no balloon
    bool okEnabled;
};

class MainWindow : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The window reads and writes its settings file here; a folder of its
        // own keeps the program's real settings out of these tests.
        ASSERT_TRUE(desktop_util::InitAppDataFolder(L"ZOLT window tests", false));
    }

    void SetUp() override {
        form_.reset(classlib::CreateForm<TMainForm>(nullptr, folder_tool::ParseProgramStart(classlib::ParamStr(1))));
        form_->Show();
        startPath_ = form_->EditPath->Text();
        form_->EditPath->SetText(scratch_.Path());
        ASSERT_TRUE(::CreateDirectoryW((scratch_.Path() + L"\\old").c_str(), nullptr));
    }

    // Posts a key to the focused control and lets the application's loop
    // handle it, dialog keys included. A posted message is in the queue
    // already, so one pass handles it and whatever it posts in turn.
    void Press(UINT message, WPARAM key) {
        ::PostMessageW(::GetFocus(), message, key, 0);
        classlib::Application().ProcessMessages();
    }
    void PressKey(WPARAM key) { Press(WM_KEYDOWN, key); }
    void PressAlt(wchar_t character) { Press(WM_SYSCHAR, character); }

    TWinControl* Focused() const { return TWinControl::FromHandle(::GetFocus()); }
    bool WindowShown() const { return ::IsWindowVisible(form_->Handle()) != FALSE; }
    void SwitchMode() { form_->BtnMany->Click(); }

    // Types a step's text into the control shown; OK, the balloon and the
    // focus (which the balloon never takes) must follow.
    void CheckReasonStep(TWinControl* entry, const ReasonStep& step) {
        SCOPED_TRACE(testing::Message() << "text " << step.text);
        Paste(entry, step.text);
        EXPECT_EQ(form_->BtnOK->Enabled(), step.okEnabled);
        EXPECT_EQ(ShownReason(*form_), step.reason);
        EXPECT_EQ(Focused(), entry);
    }

    ScratchFolder scratch_;  // declared first so that it goes last
    std::unique_ptr<TMainForm> form_;
    std::wstring startPath_;
};

// In single-name mode the window holds the path line, the name field and
// the buttons, inside the frame the system gives it.
inline int SingleNameClientHeight(const TMainForm& form) {
    return form.EditPath->Height() + form.EditDir->Height() + form.PanelBtn->Height();
}

// The layout at the design density and at a higher one.
class MainWindowAtPPI : public MainWindow, public testing::WithParamInterface<int> {
protected:
    test_support::ForcedMonitorPPI ppi_{GetParam()};
};

}  // namespace main_window_test

// A window class or a window that the system refuses: the exception names
// what failed, the call and the system's reason, and what() carries the text.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classlib/system/error_text.h"
#include "classlib/system/exception.h"
#include "classlib/ui/form.h"
#include "classlib/ui/window_class.h"

namespace {

using namespace classlib;

// The message with the exception's what() checked to be its UTF-8 form.
std::wstring MessageOf(const Exception& error) {
    const std::wstring& message = error.Message();
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, error.what(), -1, nullptr, 0);
    std::wstring fromWhat(static_cast<size_t>(length > 0 ? length - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, error.what(), -1, fromWhat.data(), length);
    EXPECT_EQ(fromWhat, message) << "what() is not the message in UTF-8";
    return message;
}

TEST(WindowFailure, ClassNameTakenByAnotherClassIsReportedWithTheSystemsReason) {
    const wchar_t kTaken[] = L"ClasslibTakenByTest";
    WNDCLASSW other{};
    other.lpfnWndProc = DefWindowProcW;
    other.hInstance = GetModuleHandleW(nullptr);
    other.lpszClassName = kTaken;
    ASSERT_TRUE(RegisterClassW(&other));
    try {
        RegisterControlClass(kTaken, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(MessageOf(error), L"ウィンドウ クラス「ClasslibTakenByTest」を登録できません (RegisterClassExW)。" +
                                        SystemErrorText(ERROR_CLASS_ALREADY_EXISTS));
    }
    UnregisterClassW(kTaken, GetModuleHandleW(nullptr));
}

// A child control whose parent window is gone before its own is made.
class Orphan : public TWinControl {
public:
    using TWinControl::TWinControl;
    HWND deadParent = nullptr;

protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        params.WinClassName = L"ClasslibOrphanTest";
        params.Style |= WS_CHILD;
        params.WndParent = deadParent;
    }
};

TEST(WindowFailure, WindowTheSystemCannotMakeIsReportedAndLeavesNoHandle) {
    std::unique_ptr<TForm> form(CreateForm<TForm>(nullptr));
    const HWND dead = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dead, nullptr);
    DestroyWindow(dead);
    Orphan orphan(nullptr);
    orphan.deadParent = dead;
    try {
        orphan.HandleNeeded();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(MessageOf(error), L"ウィンドウ「ClasslibOrphanTest」を作成できません (CreateWindowExW)。" +
                                        SystemErrorText(ERROR_INVALID_WINDOW_HANDLE));
    }
    EXPECT_FALSE(orphan.HandleAllocated());
    // The next window is made as usual: nothing of the failed one is left over.
    EXPECT_TRUE(IsWindow(form->Handle()));
    EXPECT_EQ(TWinControl::FromHandle(form->Handle()), form.get());
}

}  // namespace

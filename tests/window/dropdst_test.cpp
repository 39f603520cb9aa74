#include "components/dropdst.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/system/exception.h"
#include "classlib/ui/application.h"
#include "classlib/ui/form.h"
#include "tests/support/drop_files.h"
#include "tests/support/pump_messages.h"

namespace {

using classlib::TMessage;
using classlib::TObject;
using classlib::TStrings;
using components::htForm;
using components::TDropDst;
using test_support::PostDrop;

// A form that carries a drop target on itself, set while loading as the
// main window does, and notes whether a drop ever reaches its own procedure.
class DropForm : public classlib::TCustomForm {
public:
    using TCustomForm::TCustomForm;
    TDropDst* DropDst = nullptr;
    bool DropPassedOn = false;

protected:
    void ReadDescription() override {
        DropDst = NewComponent<TDropDst>(L"DropDst");
        DropDst->SetTarget(htForm);
    }
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_DROPFILES) DropPassedOn = true;
        TCustomForm::WndProc(message);
    }
};

struct Drop {
    std::vector<std::wstring> files;
    int x = 0, y = 0;
    TObject* sender = nullptr;
};

// Freed memory reports no size: the drop has been finished.
bool Finished(HGLOBAL drop) { return GlobalSize(drop) == 0; }

bool AcceptsFiles(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

std::unique_ptr<DropForm> MakeDropForm(std::vector<Drop>& drops) {
    std::unique_ptr<DropForm> form(classlib::CreateForm<DropForm>(nullptr));
    form->DropDst->OnFileDrop = [&drops](TObject* Sender, const TStrings& Files, int X, int Y) {
        drops.push_back(Drop{std::vector<std::wstring>(Files.begin(), Files.end()), X, Y, Sender});
    };
    return form;
}

// Captures the standard exception display for one test.
class CapturedExceptions {
public:
    CapturedExceptions() : saved_(std::move(classlib::Application().OnException)) {
        classlib::Application().OnException = [this](TObject* Sender, const std::wstring& Message) {
            senders.push_back(Sender);
            messages.push_back(Message);
        };
    }
    ~CapturedExceptions() { classlib::Application().OnException = std::move(saved_); }
    std::vector<TObject*> senders;
    std::vector<std::wstring> messages;

private:
    std::function<void(TObject*, const std::wstring&)> saved_;
};

TEST(DropTarget, HandlerGetsTheNamesInOrderWithTheDropPoint) {
    const std::wstring longName = L"C:\\" + std::wstring(297, L'n');
    const std::vector<std::vector<std::wstring>> cases = {
        {L"C:\\drop\\one.txt", L"C:\\drop\\two", L"D:\\three.dat"},
        {longName},
    };
    std::vector<Drop> drops;
    auto form = MakeDropForm(drops);
    for (const auto& files : cases) {
        SCOPED_TRACE(files.size());
        drops.clear();
        HGLOBAL drop = PostDrop(form->Handle(), files, POINT{12, 34});
        ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return !drops.empty(); }));
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].files, files);
        EXPECT_EQ(drops[0].x, 12);
        EXPECT_EQ(drops[0].y, 34);
        EXPECT_EQ(drops[0].sender, form->DropDst);
        EXPECT_TRUE(Finished(drop));
    }
    ASSERT_EQ(longName.size(), 300u);
    EXPECT_FALSE(form->DropPassedOn);
}

TEST(DropTarget, DropWithoutHandlerIsFinishedAndConsumed) {
    std::unique_ptr<DropForm> form(classlib::CreateForm<DropForm>(nullptr));
    HGLOBAL drop = PostDrop(form->Handle(), {L"C:\\drop\\one.txt"});
    EXPECT_TRUE(test_support::PumpMessagesUntil([&] { return Finished(drop); }));
    EXPECT_FALSE(form->DropPassedOn);
}

TEST(DropTarget, RaisingHandlerIsShownAndTheNextDropArrives) {
    CapturedExceptions shown;
    std::vector<Drop> drops;
    auto form = MakeDropForm(drops);
    form->DropDst->OnFileDrop = [&drops](TObject*, const TStrings& Files, int, int) {
        drops.push_back(Drop{std::vector<std::wstring>(Files.begin(), Files.end())});
        if (drops.size() == 1) throw classlib::Exception(L"失敗");
    };

    HGLOBAL first = PostDrop(form->Handle(), {L"C:\\first"});
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return !shown.messages.empty(); }));
    EXPECT_EQ(shown.messages, std::vector<std::wstring>{L"失敗"});
    EXPECT_EQ(shown.senders, std::vector<TObject*>{form->DropDst});
    EXPECT_TRUE(Finished(first));

    HGLOBAL second = PostDrop(form->Handle(), {L"C:\\second"});
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return drops.size() == 2; }));
    EXPECT_EQ(drops[1].files, std::vector<std::wstring>{L"C:\\second"});
    EXPECT_TRUE(Finished(second));
    EXPECT_EQ(shown.messages.size(), 1u);
    EXPECT_FALSE(form->DropPassedOn);
}

TEST(DropTarget, AcceptDropRegistersOnlyOnAChange) {
    std::vector<Drop> drops;
    auto form = MakeDropForm(drops);
    const HWND window = form->Handle();
    EXPECT_TRUE(AcceptsFiles(window)) << "registered when loading ends";

    form->DropDst->SetAcceptDrop(false);
    EXPECT_FALSE(AcceptsFiles(window));
    // Registered behind its back: setting False again must leave it alone.
    DragAcceptFiles(window, TRUE);
    form->DropDst->SetAcceptDrop(false);
    EXPECT_TRUE(AcceptsFiles(window));
    DragAcceptFiles(window, FALSE);
    form->DropDst->SetAcceptDrop(true);
    EXPECT_TRUE(AcceptsFiles(window));

    // Registration aside, a drop that arrives is handled.
    form->DropDst->SetAcceptDrop(false);
    PostDrop(window, {L"C:\\anyway"});
    EXPECT_TRUE(test_support::PumpMessagesUntil([&] { return drops.size() == 1; }));
}

TEST(DropTarget, RecreatedWindowAcceptsDropsByItself) {
    std::vector<Drop> drops;
    auto form = MakeDropForm(drops);
    const HWND before = form->Handle();
    form->RecreateWnd();
    const HWND after = form->Handle();
    ASSERT_NE(after, before);
    EXPECT_TRUE(AcceptsFiles(after));

    PostDrop(after, {L"C:\\again"});
    ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return drops.size() == 1; }));
    EXPECT_EQ(drops[0].files, std::vector<std::wstring>{L"C:\\again"});
}

}  // namespace

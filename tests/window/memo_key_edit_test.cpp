// The memo tells the edit that a key made, so that the list's judge need not
// read the text: every edit it reports must give the control's own text.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "classlib/ui/application.h"
#include "classlib/ui/edit.h"
#include "classlib/ui/form.h"

namespace {

using namespace classlib;

class MemoForm : public TForm {
public:
    using TForm::TForm;
    TMemo* Memo = nullptr;
    int changes = 0;
    std::optional<TTextEdit> lastEdit;  // what KeyEdit said at the last change
    size_t lastCount = 0;

protected:
    void ReadDescription() override {
        SetClientSize(120, 200);
        Memo = NewComponent<TMemo>(L"Memo");
        Memo->SetParent(this);
        Memo->SetBounds(0, 0, 120, 200);
        Memo->OnChange = [this](TObject*) {
            ++changes;
            const TTextEdit* edit = Memo->KeyEdit();
            lastEdit = edit ? std::optional<TTextEdit>(*edit) : std::nullopt;
            lastCount = Memo->ChangeCount();
        };
    }
};

TEST(MemoKeyEdit, EveryEditAKeyReportsGivesTheControlsText) {
    std::unique_ptr<MemoForm> form(CreateForm<MemoForm>(nullptr));
    TMemo& memo = *form->Memo;
    // Long enough to wrap in the narrow memo: its shown lines are not its
    // text lines.
    memo.SetText(L"first line\r\na line long enough to be wrapped twice over by the memo\r\nlast");
    const struct {
        const char* what;
        int selStart, selEnd;  // -1: the caret stays where it is
        UINT msg;
        WPARAM key;
        bool keyEdit;  // whether the change is told as an edit
    } steps[] = {
        {"a letter", 5, 5, WM_CHAR, L'x', true},
        {"a letter at the very start", 0, 0, WM_CHAR, L'y', true},
        {"Enter", 3, 3, WM_CHAR, L'\r', true},
        {"Backspace over a line break", 5, 5, WM_CHAR, L'\b', true},
        {"Backspace in a line", 8, 8, WM_CHAR, L'\b', true},
        {"Delete before a line break", 10, 10, WM_KEYDOWN, VK_DELETE, true},
        {"Delete in a line", 2, 2, WM_KEYDOWN, VK_DELETE, true},
        {"a letter over a selection of lines", 4, 30, WM_CHAR, L'z', true},
        {"Backspace over a selection", 1, 6, WM_CHAR, L'\b', true},
        {"Delete over a selection", 0, 3, WM_KEYDOWN, VK_DELETE, true},
        {"a letter in a wrapped line", 20, 20, WM_CHAR, L'w', true},
        {"a letter at the end", 1000, 1000, WM_CHAR, L'e', true},
        {"undo", -1, -1, WM_CHAR, 0x1A, false},
        {"cut", 2, 6, WM_CUT, 0, false},
        {"paste", 0, 0, WM_PASTE, 0, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.selStart >= 0) ::SendMessageW(memo.Handle(), EM_SETSEL, step.selStart, step.selEnd);
        const std::wstring before = memo.Text();
        const size_t countBefore = memo.ChangeCount();
        const int changesBefore = form->changes;
        ::SendMessageW(memo.Handle(), step.msg, step.key, 0);
        // A key makes one change; a command may make several (undo here).
        ASSERT_GT(form->changes, changesBefore);
        if (step.keyEdit) {
            EXPECT_EQ(form->changes, changesBefore + 1);
        }
        EXPECT_EQ(form->lastCount, countBefore + (form->changes - changesBefore));
        ASSERT_EQ(form->lastEdit.has_value(), step.keyEdit);
        if (!step.keyEdit) continue;
        std::wstring edited = before;
        edited.replace(form->lastEdit->Start, form->lastEdit->Removed, form->lastEdit->Inserted);
        EXPECT_EQ(edited, memo.Text());
    }
    // Outside a change there is no edit to tell, and a text set whole counts
    // as a change whether the control reports it or not.
    EXPECT_EQ(memo.KeyEdit(), nullptr);
    const size_t countBefore = memo.ChangeCount();
    memo.SetText(L"new");
    EXPECT_GT(memo.ChangeCount(), countBefore);
    EXPECT_FALSE(form->lastEdit.has_value() && form->lastCount > countBefore);
}

}  // namespace

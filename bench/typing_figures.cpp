#include "bench/typing_figures.h"

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "bench/desktop_keeper.h"
#include "bench/name_lists.h"
#include "bench/program_start.h"
#include "bench/timing.h"
#include "bench/zolt_list_window.h"
#include "tests/support/program_start.h"
#include "tests/support/scratch_folder.h"

namespace bench {

namespace {

// Keys per run: a letter at the caret, then a backspace that takes it back,
// and so on, so that every run types into the same text.
constexpr int kKeysPerRun = 20;
constexpr DWORD kCloseTimeoutMs = 10000;

void Expect(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "warning: %s\n", what);
}

LRESULT TextLength(HWND edit) { return ::SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0); }

// Where the keys go: the caret at the start of the text moves all of it in
// the field, at the end nothing.
enum class Caret { AtStart, AtEnd };

// The median time of one key, each sent from this process as the keyboard's
// character message is, and handled (the change event included) when the
// call returns. The caret is placed first and the field repaints between
// keys, outside the time.
double TimeKeys(HWND edit, Caret caret) {
    const LPARAM at = caret == Caret::AtStart ? 0 : TextLength(edit);
    ::SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(at), at);
    std::vector<double> times;
    LRESULT expectedLength = TextLength(edit);
    bool allArrived = true;
    for (int i = 0; i < kKeysPerRun; ++i) {
        const bool letter = i % 2 == 0;
        const double start = NowSeconds();
        ::SendMessageW(edit, WM_CHAR, letter ? L'x' : VK_BACK, 1);
        times.push_back(NowSeconds() - start);
        ::RedrawWindow(edit, nullptr, nullptr, RDW_UPDATENOW);
        expectedLength += letter ? 1 : -1;
        allArrived = allArrived && TextLength(edit) == expectedLength;
    }
    Expect(allArrived, "an edit field did not take every key");
    return Median(std::move(times));
}

// A plain multi-line edit field with the list's styles and outer size, in a
// program of its own, holding `text`.
class PlainEdit {
public:
    PlainEdit(HWND like, const std::wstring& text) {
        RECT bounds{};
        ::GetWindowRect(like, &bounds);
        wchar_t arguments[96];
        std::swprintf(arguments, 96, L"%lx %lx %ld %ld", static_cast<unsigned long>(::GetWindowLongW(like, GWL_STYLE)),
                      static_cast<unsigned long>(::GetWindowLongW(like, GWL_EXSTYLE)), bounds.right - bounds.left,
                      bounds.bottom - bounds.top);
        program_.emplace(StartMeasured([&] { return test_support::StartProgram(L"PlainEdit.exe", arguments); }));
        top_ = test_support::WaitForReadyWindow(*program_, L"PlainEdit");
        edit_ = top_ != nullptr ? ::GetDlgItem(top_, 1) : nullptr;
        if (edit_ == nullptr) return;
        ::SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
        PasteInto(edit_, text);
    }
    ~PlainEdit() {
        if (top_ != nullptr) ::PostMessageW(top_, WM_CLOSE, 0, 0);
        program_->WaitForExit(kCloseTimeoutMs);
    }
    PlainEdit(const PlainEdit&) = delete;
    PlainEdit& operator=(const PlainEdit&) = delete;

    HWND Edit() const { return edit_; }

private:
    std::optional<test_support::Process> program_;
    HWND top_ = nullptr;
    HWND edit_ = nullptr;
};

Row TypingFigure(int pairs, int lines, Caret caret, const char* figure) {
    const test_support::ScratchFolder target;
    const std::wstring text = JoinLines(NewFolderNames(lines));
    ZoltListWindow zolt(target.Path(), text);
    if (!zolt.Ready()) {
        Expect(false, "ZOLT did not come up in multiple mode");
        return Row{figure, "", "", "", "", ""};
    }
    const PlainEdit plain(zolt.List(), text);
    Expect(plain.Edit() != nullptr, "the plain edit field did not come up");
    Expect(TextLength(zolt.List()) == TextLength(plain.Edit()), "the two fields hold different texts");
    // One run of each first: the first keys after a paste are not typical.
    TimeKeys(zolt.List(), caret);
    TimeKeys(plain.Edit(), caret);
    const PairedTimes times = RunAlternating(
        pairs, [&] { return TimeKeys(zolt.List(), caret); }, [&] { return TimeKeys(plain.Edit(), caret); });
    Expect(::IsWindowEnabled(zolt.Ok()), "ZOLT refused a list of new names");
    ::PostMessageW(zolt.Top(), WM_CLOSE, 0, 0);
    zolt.Program().WaitForExit(kCloseTimeoutMs);
    return RatioRow(figure, Milliseconds(times.MedianTool()), Milliseconds(times.MedianLimit()), times.MedianRatio(),
                    1.5);
}

}  // namespace

std::vector<Row> TypingFigures(int pairs) {
    const classlib::UniqueHwnd desktopKeeper = KeepDesktopUp();
    return {TypingFigure(pairs, 1000, Caret::AtStart,
                         "One keystroke at the start of the list, 1,000 lines: ZOLT.exe vs a plain multi-line EDIT of "
                         "another process"),
            TypingFigure(pairs, 1000, Caret::AtEnd,
                         "One keystroke at the end of the list, 1,000 lines: ZOLT.exe vs a plain multi-line EDIT of "
                         "another process"),
            TypingFigure(pairs, 10000, Caret::AtStart,
                         "One keystroke at the start of the list, 10,000 lines: ZOLT.exe vs a plain multi-line EDIT of "
                         "another process"),
            TypingFigure(pairs, 10000, Caret::AtEnd,
                         "One keystroke at the end of the list, 10,000 lines: ZOLT.exe vs a plain multi-line EDIT of "
                         "another process")};
}

}  // namespace bench

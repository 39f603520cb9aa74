/*
 * Puts timing wrappers between the program and the Win32 functions it imports, and watches for two
 * moments: the window ready for typing and its first paint finished. StartTimedCalls installs the
 * wrappers; each one opens a timed call, forwards to the system function and closes the call
 * again. CheckReady runs after the calls that can show a window or move the focus. Once it has
 * found the window, the GetMessageW wrapper looks for the end of painting and then posts WM_CLOSE
 * to it. The state is global and unlocked, so one thread must do all of this.
 */
#include "bench/startup_probe/timed_calls.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/startup_probe/call_accounting.h"
#include "bench/startup_probe/import_patch.h"

namespace bench {

namespace {

// A thread message of the probe's own, never seen by the program's loop.
constexpr UINT kPaintCheck = WM_APP + 0x3A7;

ProbeEvents events;
HWND readyWindow = nullptr;  // the top-level window once ready; not owned
bool painted = false;

// The system's own functions for the probe's look-ups, which must not count.
struct SystemFunctions {
    // The probe is linked into the program, so a plain call to these functions would go through
    // the patched table and be timed too.
    decltype(&::GetClassNameW) getClassName = nullptr;
    decltype(&::GetWindowLongPtrW) getWindowLongPtr = nullptr;
};
SystemFunctions systemFunctions;

// GetProcAddress looks in the DLL's exports, not in this module's import table, and so finds the
// system's own function.
template <typename Function>
Function SystemFunction(const wchar_t* dll, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(dll), name)));
}

// Visibility and focus can come in either order, so each call that may bring the last of them ends
// here. The first success sets readyWindow, which turns later calls into no-ops.
void CheckReady() {
    if (readyWindow != nullptr) return;
    const HWND focus = ::GetFocus();
    if (focus == nullptr) return;
    wchar_t className[64] = L"";
    systemFunctions.getClassName(focus, className, static_cast<int>(std::size(className)));
    const HWND root = ::GetAncestor(focus, GA_ROOT);
    if (::lstrcmpiW(className, events.focusClass) != 0 || !::IsWindowVisible(root)) return;
    // Set before the callback, so that a nested check returns at once and the watch in
    // WatchedGetMessage is on.
    readyWindow = root;
    if (events.onReady) events.onReady();
    // Starts the watch for the first paint, even if nothing is left to paint.
    ::PostThreadMessageW(::GetCurrentThreadId(), kPaintCheck, 0, 0);
}

// A call's kind of work decided by its arguments.
struct Classified {
    Work work;
    const char* label;
};

// A classifier takes the same parameters as the function it stands for, because Timed::Begin
// passes the arguments on unchanged.
Classified SentMessage(HWND, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_SETFONT: return {Work::Fonts, "SendMessageW WM_SETFONT"};
        case WM_SETICON: return {Work::Icon, "SendMessageW WM_SETICON"};
        case EM_LIMITTEXT: return {Work::ControlState, "SendMessageW EM_LIMITTEXT"};
        case BM_SETSTYLE: return {Work::ControlState, "SendMessageW BM_SETSTYLE"};
        default: return {Work::ControlState, "SendMessageW, other messages"};
    }
}

Classified WindowPosition(HWND, HWND, int, int, int, int, UINT flags) {
    if (flags & SWP_SHOWWINDOW) return {Work::Showing, "SetWindowPos SWP_SHOWWINDOW"};
    return {Work::Layout, "SetWindowPos"};
}

// Reads the style through the saved system function, so the look-up does not add a call of its own
// to the totals.
Classified WindowShown(HWND window, int) {
    if (systemFunctions.getWindowLongPtr(window, GWL_STYLE) & WS_CHILD)
        return {Work::Layout, "ShowWindow of a control"};
    return {Work::Showing, "ShowWindow of a top-level window"};
}

Classified SystemParameter(UINT action, UINT, PVOID, UINT) {
    if (action == SPI_GETNONCLIENTMETRICS) return {Work::Fonts, "SystemParametersInfoW SPI_GETNONCLIENTMETRICS"};
    return {Work::Layout, "SystemParametersInfoW, other actions"};
}

Classified AppBarMessage(DWORD message, PAPPBARDATA) {
    if (message == ABM_GETSTATE) return {Work::ExplorerSearch, "SHAppBarMessage ABM_GETSTATE"};
    return {Work::Layout, "SHAppBarMessage, other messages"};
}

// The window that a call works on: its first argument, when that is one.
template <typename First, typename... Rest>
const void* WindowOf(First first, Rest...) {
    // Decided by the parameter's type at compile time: SetFocus yields its window, CreateFileW
    // yields null and counts for no window.
    if constexpr (std::is_same_v<First, HWND>)
        return first;
    else
        return nullptr;
}

// A string literal cannot be a template argument, but an object holding a copy of its characters
// can. N includes the closing zero, so `value` works as a C string.
template <size_t N>
struct FunctionName {
    constexpr FunctionName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// Times one imported function. `kind` is a Work, or a function that decides
// it from the arguments; `after` runs when the call has returned.
template <FunctionName name, auto kind, typename Function, auto after = nullptr>
struct Timed;

// Splits the function pointer type into result and parameters, so that Call has exactly the
// signature the program expects to call.
template <FunctionName name, auto kind, typename Result, typename... Args, auto after>
struct Timed<name, kind, Result(WINAPI*)(Args...), after> {
    // One per instantiation, and so one per function name. PatchImports fills it before the table
    // leads to Call.
    static inline Result(WINAPI* original)(Args...) = nullptr;

    static Result WINAPI Call(Args... args) {
        // TimedCall cannot be copied; Begin's return value is built directly in `timed`, so the
        // call ends when this function returns.
        const TimedCall timed = Begin(args...);
        if constexpr (std::is_null_pointer_v<decltype(after)>) {
            return original(args...);
        } else {
            // `after` runs while the call is still open. When CheckReady takes the totals here,
            // CurrentTotals adds this call's time so far but not yet its count. This branch needs
            // a function that returns a value.
            const Result result = original(args...);
            after();
            return result;
        }
    }

    static TimedCall Begin(Args... args) {
        if constexpr (std::is_same_v<decltype(kind), Work>) {
            return TimedCall(kind, name.value, WindowOf(args...));
        } else {
            const Classified call = kind(args...);
            return TimedCall(call.work, call.label, WindowOf(args...));
        }
    }

    static ImportPatch Patch() {
        return {name.value, reinterpret_cast<void*>(&Call), reinterpret_cast<void**>(&original)};
    }
};

std::string ClassLabel(const wchar_t* className) {
    // A class may be given by its atom, a small number in place of a pointer. It must not be read
    // as text, so atom 49152 gets the label "49152".
    if (IS_INTRESOURCE(className)) return std::to_string(reinterpret_cast<ULONG_PTR>(className));
    std::string label;
    // Characters outside ASCII become question marks, so classes that differ only in those share a
    // label.
    for (; *className != L'\0'; ++className) label += *className < 0x80 ? static_cast<char>(*className) : '?';
    return label;
}

decltype(&::CreateWindowExW) originalCreateWindow = nullptr;

// Written out by hand because the window to charge is known only after the call returns. Timed
// calls that window procedures make during the creation nest inside it and are taken off its own
// time.
HWND WINAPI TimedCreateWindow(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                              int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                              void* parameter) {
    BeginCall(Work::WindowCreation, "CreateWindowExW");
    const HWND window = originalCreateWindow(exStyle, className, windowName, style, x, y, width, height, parent, menu,
                                             instance, parameter);
    RecordWindowCreation(window, ClassLabel(className), EndCall());
    return window;
}

decltype(&::GetMessageW) originalGetMessage = nullptr;

// Paint messages come only when no other message waits, so a check posted
// when one arrives is read right after it has been handled.
BOOL WINAPI WatchedGetMessage(MSG* message, HWND window, UINT first, UINT last) {
    for (;;) {
        const BOOL result = originalGetMessage(message, window, first, last);
        // Zero stands for WM_QUIT and a negative result for an error; both go straight back to the
        // loop. So does every message before the window is ready and after painting has been
        // reported.
        if (result <= 0 || readyWindow == nullptr || painted) return result;
        if (message->message == WM_PAINT) ::PostThreadMessageW(::GetCurrentThreadId(), kPaintCheck, 0, 0);
        // A thread message has no window, so a window's message that happens to have the same
        // number still reaches the program.
        if (message->message != kPaintCheck || message->hwnd != nullptr) return result;
        // The high word tells what is in the queue now. If a paint is still waiting, the loop
        // fetches on, and the next WM_PAINT posts a new check.
        if (HIWORD(::GetQueueStatus(QS_PAINT)) & QS_PAINT) continue;
        // From here on messages pass through untouched, the WM_CLOSE posted below among them.
        painted = true;
        if (events.onPainted) events.onPainted();
        ::PostMessageW(readyWindow, WM_CLOSE, 0, 0);
    }
}

// The function's name serves as both the import to look for and the label in the report.
#define TIMED(function, kind) Timed<#function, kind, decltype(&::function)>::Patch()
#define TIMED_THEN_CHECK_READY(function, kind) Timed<#function, kind, decltype(&::function), &CheckReady>::Patch()

// Each row pairs a function with a fixed kind of work, or with a classifier where the arguments
// decide. A fixed kind holds for every use: CloseHandle counts as settings file work whatever the
// handle is. GetMessageW has a wrapper but opens no timed call, so waiting for messages is not
// charged to it.
std::vector<ImportPatch> Patches() {
    return {
        {"CreateWindowExW", reinterpret_cast<void*>(&TimedCreateWindow),
         reinterpret_cast<void**>(&originalCreateWindow)},
        {"GetMessageW", reinterpret_cast<void*>(&WatchedGetMessage), reinterpret_cast<void**>(&originalGetMessage)},
        TIMED(RegisterClassExW, Work::WindowClasses),
        TIMED(GetClassInfoExW, Work::WindowClasses),
        TIMED(LoadCursorW, Work::WindowClasses),
        TIMED(InitCommonControlsEx, Work::CommonControls),
        TIMED(LoadLibraryW, Work::MonitorAndDpi),
        TIMED(GetProcAddress, Work::MonitorAndDpi),
        TIMED(MonitorFromPoint, Work::MonitorAndDpi),
        TIMED(GetDeviceCaps, Work::MonitorAndDpi),
        TIMED(CreateFontIndirectW, Work::Fonts),
        TIMED(DeleteObject, Work::Fonts),
        TIMED(SelectObject, Work::Fonts),
        TIMED(GetTextMetricsW, Work::Fonts),
        TIMED(GetDC, Work::Fonts),
        TIMED(ReleaseDC, Work::Fonts),
        TIMED(SystemParametersInfoW, &SystemParameter),
        TIMED(SendMessageW, &SentMessage),
        TIMED(LoadImageW, Work::Icon),
        TIMED(MoveWindow, Work::Layout),
        TIMED(GetWindowRect, Work::Layout),
        TIMED(GetClientRect, Work::Layout),
        TIMED(MapWindowPoints, Work::Layout),
        TIMED(AdjustWindowRectEx, Work::Layout),
        TIMED(IsZoomed, Work::Layout),
        TIMED(GetSystemMetrics, Work::Layout),
        TIMED_THEN_CHECK_READY(SetWindowPos, &WindowPosition),
        TIMED_THEN_CHECK_READY(ShowWindow, &WindowShown),
        TIMED_THEN_CHECK_READY(SetFocus, Work::Showing),
        TIMED(SetWindowTextW, Work::ControlState),
        TIMED(GetWindowTextW, Work::ControlState),
        TIMED(GetWindowTextLengthW, Work::ControlState),
        TIMED(EnableWindow, Work::ControlState),
        TIMED(SetPropW, Work::Bookkeeping),
        TIMED(GetPropW, Work::Bookkeeping),
        TIMED(RemovePropW, Work::Bookkeeping),
        TIMED(SetWindowLongPtrW, Work::Bookkeeping),
        TIMED(GetWindowLongPtrW, Work::Bookkeeping),
        TIMED(GetModuleHandleW, Work::Bookkeeping),
        TIMED(GetDlgItem, Work::Bookkeeping),
        TIMED(DragAcceptFiles, Work::DropRegistration),
        TIMED(SHGetFolderPathW, Work::SettingsFile),
        TIMED(GetFileAttributesW, Work::SettingsFile),
        TIMED(CreateDirectoryW, Work::SettingsFile),
        TIMED(CreateFileW, Work::SettingsFile),
        TIMED(GetFileSizeEx, Work::SettingsFile),
        TIMED(ReadFile, Work::SettingsFile),
        TIMED(WriteFile, Work::SettingsFile),
        TIMED(CloseHandle, Work::SettingsFile),
        TIMED(LCMapStringEx, Work::SettingsFile),
        TIMED(GetWindow, Work::ExplorerSearch),
        TIMED(GetWindowLongW, Work::ExplorerSearch),
        TIMED(GetClassNameW, Work::ExplorerSearch),
        TIMED(SHAppBarMessage, &AppBarMessage),
    };
}

#undef TIMED
#undef TIMED_THEN_CHECK_READY

}  // namespace

// The events and system functions are set before patching, since any call after it may already run
// a wrapper. Only the program's own import table changes, so calls that DLLs make among themselves
// are not timed. Call this once: a second pass would save the wrappers as the originals, and each
// would then call itself without end.
int StartTimedCalls(ProbeEvents probeEvents) {
    events = std::move(probeEvents);
    systemFunctions.getClassName = SystemFunction<decltype(&::GetClassNameW)>(L"user32.dll", "GetClassNameW");
    systemFunctions.getWindowLongPtr =
        SystemFunction<decltype(&::GetWindowLongPtrW)>(L"user32.dll", "GetWindowLongPtrW");
    const std::vector<ImportPatch> patches = Patches();
    return PatchImports(::GetModuleHandleW(nullptr), patches);
}

}  // namespace bench

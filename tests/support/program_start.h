#pragma once
// Starting the built programs that lie beside the test program, and waiting
// until the window they open is ready for the user.
#include <windows.h>

#include <string>

#include "tests/support/process.h"

namespace test_support {

// Long enough for a cold Wine, short enough that a program that never opens
// fails the test.
constexpr DWORD kProgramStartMs = 15000;

inline constexpr wchar_t kZoltExe[] = L"ZOLT.exe";
inline constexpr wchar_t kSetupExe[] = L"Setup_ZOLT.exe";
// The class of every form's window.
inline constexpr wchar_t kFormClass[] = L"ClasslibForm";

std::wstring Quoted(const std::wstring& text);

// The full path of a program built beside the test program.
std::wstring ProgramPath(const wchar_t* exeName);

// The text of that program's manifest (its RT_MANIFEST resource 1); empty
// when it has none.
std::string ProgramManifest(const wchar_t* exeName);

// Starts that program with its path quoted and `arguments` after one space
// (nothing after it when empty).
Process StartProgram(const wchar_t* exeName, const std::wstring& arguments = L"");

// Starts the program as a standard user would run it: with the limited token
// of an elevated test program, which no manifest raises again.
Process StartProgramWithoutElevation(const wchar_t* exeName);

// The program's visible top-level window of `windowClass` once the keyboard
// focus of its thread lies on a control in it (of `focusClass`, when given):
// the window is laid out and waits for the user. Null if not so yet.
HWND ReadyWindow(DWORD pid, const wchar_t* windowClass, const wchar_t* focusClass = nullptr);

// The program's window once ReadyWindow finds it and the program waits for
// input; null if that does not happen within `timeoutMs`. Messages of the
// calling thread are pumped while waiting.
HWND WaitForReadyWindow(const Process& program, const wchar_t* windowClass = kFormClass,
                        DWORD timeoutMs = kProgramStartMs);

}  // namespace test_support

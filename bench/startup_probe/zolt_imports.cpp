// Linked into the bare probe a second time, as StartupProbeBareImports.exe:
// one function of each DLL that ZOLT.exe imports beyond what the bare
// program imports, so that the system loads and starts the same DLLs before
// the entry point. Never called.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

namespace bench {

extern void* const kZoltImports[];
void* const kZoltImports[] = {
    reinterpret_cast<void*>(&::InitCommonControlsEx),  // COMCTL32
    reinterpret_cast<void*>(&::CreateFontIndirectW),   // GDI32
    reinterpret_cast<void*>(&::DragAcceptFiles),       // SHELL32
    reinterpret_cast<void*>(&::SHGetFolderPathW),      // SHFOLDER
};

}  // namespace bench

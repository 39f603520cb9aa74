#pragma once
// Redirects a program's own calls into system DLLs: every call that the
// program's code makes to an imported function goes through the module's
// import address table, so replacing an entry there puts a function of ours
// in between without touching the code that calls it.
#include <windows.h>

#include <span>

namespace bench {

struct ImportPatch {
    const char* function;  // imported by this name, from whichever DLL
    void* replacement;
    void** original;  // receives the address that the table held
};

// Applies each patch to the imports of `module` whose name matches. Patches
// for functions that the module does not import are left alone. Returns the
// number of entries replaced.
int PatchImports(HMODULE module, std::span<const ImportPatch> patches);

}  // namespace bench

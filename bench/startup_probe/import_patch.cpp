/*
 * Walks the import tables of a loaded module and swaps the addresses of functions whose names
 * match a patch. PatchImports finds the entries through the PE headers; Replace makes each one
 * writable, saves the old address and writes the new one.
 */
#include "bench/startup_probe/import_patch.h"

#include <cstring>

namespace bench {

namespace {

// Offsets in the headers count from the address where the module is loaded, so the module handle
// serves as the base.
template <typename T>
T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

bool Replace(IMAGE_THUNK_DATA* entry, const ImportPatch& patch) {
    DWORD oldProtection = 0;
    if (!::VirtualProtect(&entry->u1.Function, sizeof(entry->u1.Function), PAGE_READWRITE, &oldProtection))
        return false;
    *patch.original = reinterpret_cast<void*>(entry->u1.Function);
    // The old address is saved before this write, so a replacement can forward to it from its very
    // first call.
    entry->u1.Function = reinterpret_cast<ULONG_PTR>(patch.replacement);
    ::VirtualProtect(&entry->u1.Function, sizeof(entry->u1.Function), oldProtection, &oldProtection);
    return true;
}

}  // namespace

int PatchImports(HMODULE module, std::span<const ImportPatch> patches) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = At<const IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return 0;
    int replaced = 0;
    for (auto* dll = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress); dll->Name != 0; ++dll) {
        // The name table stays as linked; the address table is what calls read.
        const auto* names = At<IMAGE_THUNK_DATA>(module, dll->OriginalFirstThunk);
        auto* addresses = At<IMAGE_THUNK_DATA>(module, dll->FirstThunk);
        // Both tables run in parallel, one entry per function, and a zero entry ends the name
        // table.
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName = At<const IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData));
            const char* name = reinterpret_cast<const char*>(byName->Name);
            for (const ImportPatch& patch : patches) {
                if (std::strcmp(name, patch.function) == 0 && Replace(addresses, patch)) ++replaced;
            }
        }
    }
    return replaced;
}

}  // namespace bench

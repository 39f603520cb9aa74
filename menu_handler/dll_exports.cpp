// The entry points through which COM reaches the DLL's classes. No DllMain:
// the DLL keeps no state that needs setting up or tearing down per process.
#include <windows.h>

#include "menu_handler/class_factory.h"
#include "menu_handler/folder_command.h"
#include "menu_handler/selection_command.h"
#include "product/class_ids.h"

namespace {

using menu_handler::CommandFactory;

CommandFactory::Maker MakerOf(REFCLSID id) noexcept {
    if (id == product::kFolderCommandClassId) return &menu_handler::MakeCommand<menu_handler::FolderCommand>;
    if (id == product::kSelectionCommandClassId) return &menu_handler::MakeCommand<menu_handler::SelectionCommand>;
    return nullptr;
}

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID id, REFIID iid, void** object) noexcept {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    const CommandFactory::Maker maker = MakerOf(id);
    if (maker == nullptr) return CLASS_E_CLASSNOTAVAILABLE;
    const classlib::ComPtr<CommandFactory> factory = classlib::MakeComObject<CommandFactory>(maker);
    if (!factory) return E_OUTOFMEMORY;
    return factory->QueryInterface(iid, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() noexcept {
    return classlib::LiveComObjects() == 0 && CommandFactory::ServerLocks() == 0 ? S_OK : S_FALSE;
}

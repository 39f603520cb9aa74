#include "tests/support/selection_command.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <oleidl.h>
#include <tlhelp32.h>

#include "classlib/system/com_ptr.h"
#include "product/class_ids.h"
#include "setup_tool/context_menu.h"
#include "tests/support/program_start.h"
#include "tests/support/pump_messages.h"

namespace test_support {

RegisteredSetup::RegisteredSetup()
    : written_(setup_tool::RegisterContextMenu(L"R", ProgramPath(kSetupExe), HKEY_CLASSES_ROOT).empty()) {}

RegisteredSetup::~RegisteredSetup() { static_cast<void>(setup_tool::UnregisterContextMenu(HKEY_CLASSES_ROOT)); }

HRESULT DropDataOnSelectionClass(IDataObject& data, std::optional<Process>* server) {
    classlib::ComPtr<IDropTarget> target;
    const HRESULT created =
        ::CoCreateInstance(product::kSelectionClassId, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(target.put()));
    if (created != S_OK) {
        ADD_FAILURE() << "CoCreateInstance: " << std::hex << created;
        return E_FAIL;
    }
    if (server != nullptr) {
        const std::vector<DWORD> ids = ZoltProcesses();
        if (ids.size() != 1) {
            ADD_FAILURE() << ids.size() << " ZOLT.exe running";
            return E_FAIL;
        }
        server->emplace(ids[0]);
    }
    const DWORD offered = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    DWORD effect = offered;
    EXPECT_EQ(target->DragEnter(&data, MK_LBUTTON, {0, 0}, &effect), S_OK);
    effect = offered;
    const HRESULT dropped = target->Drop(&data, MK_LBUTTON, {0, 0}, &effect);
    // A "move" would have the source delete its items.
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    return dropped;
}

void DropOnSelectionClass(const std::vector<std::wstring>& paths, int formats) {
    const classlib::ComPtr<ItemsDataObject> data = classlib::MakeComObject<ItemsDataObject>(paths, formats);
    ASSERT_TRUE(data);
    EXPECT_EQ(DropDataOnSelectionClass(*data.get()), S_OK);
}

std::vector<DWORD> ZoltProcesses() {
    std::vector<DWORD> ids;
    const classlib::UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
        if (::CompareStringOrdinal(entry.szExeFile, -1, kZoltExe, -1, TRUE) == CSTR_EQUAL)
            ids.push_back(entry.th32ProcessID);
    }
    return ids;
}

std::optional<Process> WaitForTheOneZolt(DWORD timeoutMs) {
    std::vector<DWORD> ids;
    if (!PumpMessagesUntil(
            [&] {
                ids = ZoltProcesses();
                return ids.size() == 1 && ReadyWindow(ids[0], kFormClass) != nullptr;
            },
            timeoutMs))
        return std::nullopt;
    return std::optional<Process>(std::in_place, ids[0]);
}

}  // namespace test_support

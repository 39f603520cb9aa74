#pragma once
// The command on selected items driven as Explorer drives it: setup's keys,
// and the selection dropped on the registered class, which COM serves by
// starting ZOLT.exe.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/data_object.h"
#include "tests/support/process.h"

namespace test_support {

// Setup's registration below HKEY_CLASSES_ROOT of the test prefix, with
// ZOLT.exe beside the test program; removed again when the object goes.
// Not below HKCU\Software\Classes: Wine 8 does not merge that key into
// HKEY_CLASSES_ROOT as Windows does, so COM would not find the class.
class RegisteredSetup {
public:
    RegisteredSetup();
    ~RegisteredSetup();
    RegisteredSetup(const RegisteredSetup&) = delete;
    RegisteredSetup& operator=(const RegisteredSetup&) = delete;

    bool Written() const { return written_; }

private:
    bool written_ = false;
};

// Creates the registered class out of process, as Explorer does for the
// verb, and drops the items on it (DragEnter, then Drop). Fails the
// running test on any error, and when the drop answers anything but a copy.
// The calling thread must be in a single-threaded apartment.
void DropOnSelectionClass(const std::vector<std::wstring>& paths, int formats = ItemsDataObject::kFileList);

// The same with any data object: what Drop answered, or E_FAIL (and a failed
// test) when the class could not be had. `server`, when given, receives the
// ZOLT.exe that COM started, opened before the drop, so that it can be
// watched even when it ends at once.
HRESULT DropDataOnSelectionClass(IDataObject& data, std::optional<Process>* server = nullptr);

// Every ZOLT.exe running now.
std::vector<DWORD> ZoltProcesses();

// The one ZOLT.exe running, once its window waits for the user; nothing when
// there is not exactly one within `timeoutMs`. Messages of the calling
// thread are pumped while waiting.
std::optional<Process> WaitForTheOneZolt(DWORD timeoutMs);

}  // namespace test_support

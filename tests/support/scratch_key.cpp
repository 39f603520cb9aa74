#include "tests/support/scratch_key.h"

#include <atomic>
#include <system_error>

namespace test_support {

ScratchKey::ScratchKey() {
    static std::atomic<unsigned> counter{0};
    path_ = L"Software\\ZOLT-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(::GetTickCount64()) + L"-" + std::to_wstring(counter++);
    DWORD disposition = 0;
    const LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_ALL_ACCESS, nullptr, key_.put(), &disposition);
    if (status != ERROR_SUCCESS) throw std::system_error(status, std::system_category(), "RegCreateKeyExW");
    if (disposition != REG_CREATED_NEW_KEY) throw std::runtime_error("scratch key already there");
}

ScratchKey::~ScratchKey() {
    key_.reset();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

}  // namespace test_support

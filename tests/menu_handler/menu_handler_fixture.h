#pragma once
// The built ZOLTMenu.dll loaded into the test process, in a single-threaded
// apartment as Explorer's surrogate runs it; the test is skipped, saying
// why, where the process cannot load it.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>

#include "classlib/system/com_ptr.h"
#include "tests/support/menu_handler_dll.h"
#include "tests/support/program_start.h"

namespace test_support {

class MenuHandlerTest : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring unavailable = MenuHandlerUnavailable();
        if (!unavailable.empty()) GTEST_SKIP() << unavailable;
        ASSERT_TRUE(apartment_.Joined());
        dll_ = std::make_unique<MenuHandlerDll>(ProgramPath(kMenuHandlerDll));
        ASSERT_TRUE(dll_->Loaded());
    }

    const MenuHandlerDll& Dll() const { return *dll_; }

private:
    classlib::ComApartment apartment_;
    // Freed after every object of the test: the objects' code is in it.
    std::unique_ptr<MenuHandlerDll> dll_;
};

}  // namespace test_support

#pragma once
// Windows made while one of these lives see every monitor at the given
// density, so that a test lays a form out as a monitor of that density would.
#include "classlib/system/dpi.h"

namespace test_support {

class ForcedMonitorPPI {
public:
    explicit ForcedMonitorPPI(int ppi) { classlib::ForceMonitorPPI(ppi); }
    ~ForcedMonitorPPI() { classlib::ForceMonitorPPI(0); }
    ForcedMonitorPPI(const ForcedMonitorPPI&) = delete;
    ForcedMonitorPPI& operator=(const ForcedMonitorPPI&) = delete;
};

// The densities that the layout tests run at: the design one, and one and a
// half times it.
inline constexpr int kLayoutTestPPIs[] = {96, 144};

}  // namespace test_support

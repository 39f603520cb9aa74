#pragma once
// Where the running program lies.
#include <string>

namespace classlib {

// The full path of the running program's file, however long; empty when the
// system cannot tell.
std::wstring OwnModulePath();

}  // namespace classlib

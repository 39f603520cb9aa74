// The DLL's own stand-in for the C++ library's default terminate handler.
// That one prints the exception's demangled type name, and so brings the
// whole demangler along: a third of the DLL, for a message nobody inside
// Explorer could read. Every entry point catches what it calls, so this runs
// only where the program would end anyway.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler();

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

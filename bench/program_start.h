#pragma once
// Starting a program for a measurement. Wine now and then fails to start a
// program at all (CreateProcessW fails); one such start must not end the
// benchmark, so it is tried again.
#include <functional>

#include "tests/support/process.h"

namespace bench {

// Calls `start`, which starts the program, again when it throws
// std::system_error; throws that when three tries in a row fail.
test_support::Process StartMeasured(const std::function<test_support::Process()>& start);

}  // namespace bench

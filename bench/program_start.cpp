/*
 * Runs the given start function until it yields a process, up to three times.
 */
#include "bench/program_start.h"

#include <cstdio>
#include <system_error>

namespace bench {

namespace {

constexpr int kAttempts = 3;

}  // namespace

test_support::Process StartMeasured(const std::function<test_support::Process()>& start) {
    for (int attempt = 1;; ++attempt) {
        try {
            return start();
        } catch (const std::system_error& error) {
            // The only way out on failure: the third exception goes to the caller unchanged, and
            // other exception types are not caught.
            if (attempt == kAttempts) throw;
            std::fprintf(stderr, "warning: a start failed (%s); trying again\n", error.what());
        }
    }
}

}  // namespace bench

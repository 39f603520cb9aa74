#include "classlib/system/com_object.h"

namespace classlib {

namespace {

LONG liveObjects = 0;

}  // namespace

long LiveComObjects() noexcept { return ::InterlockedCompareExchange(&liveObjects, 0, 0); }

namespace detail {

void CountComObject(long change) noexcept { ::InterlockedExchangeAdd(&liveObjects, change); }

}  // namespace detail

}  // namespace classlib

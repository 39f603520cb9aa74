#pragma once
// The one message that lists the verb keys the setup could not handle.
#include <string>
#include <vector>

#include "setup_tool/context_menu.h"

namespace setup_tool {

enum class KeyWork { kWrite, kRemove };

// A line saying what failed, then one line per key, named in full, with the
// system's reason.
std::wstring FailureReport(KeyWork work, const std::vector<KeyFailure>& failures);

}  // namespace setup_tool

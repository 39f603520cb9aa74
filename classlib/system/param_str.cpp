/*
 * Both functions split the command line afresh at each call and keep nothing in between.
 */
#include "classlib/system/param_str.h"

#include <windows.h>

#include "classlib/text/param_split.h"

namespace classlib {

std::wstring ParamStr(int index) {
    const auto params = SplitParams(::GetCommandLineW());
    if (index < 0 || static_cast<size_t>(index) >= params.size()) return {};
    return params[static_cast<size_t>(index)];
}

int ParamCount() {
    const auto params = SplitParams(::GetCommandLineW());
    // An empty list gives 0, not -1.
    return params.empty() ? 0 : static_cast<int>(params.size()) - 1;
}

}  // namespace classlib

#include "classlib/text/param_split.h"

namespace classlib {

namespace {

constexpr wchar_t kQuote = L'"';

bool IsSeparator(wchar_t c) { return c <= L' '; }

}  // namespace

std::vector<std::wstring> SplitParams(std::wstring_view commandLine) {
    // A command line never holds a NUL; treat one as its end.
    commandLine = commandLine.substr(0, commandLine.find(L'\0'));

    std::vector<std::wstring> params;
    size_t pos = 0;
    const size_t end = commandLine.size();
    for (;;) {
        // Skip separators and empty "" pairs in front of an argument.
        for (;;) {
            while (pos < end && IsSeparator(commandLine[pos])) ++pos;
            if (pos + 1 < end && commandLine[pos] == kQuote && commandLine[pos + 1] == kQuote)
                pos += 2;
            else
                break;
        }
        if (pos >= end) return params;

        std::wstring param;
        bool quoted = false;
        for (; pos < end && (quoted || !IsSeparator(commandLine[pos])); ++pos) {
            if (commandLine[pos] == kQuote)
                quoted = !quoted;
            else
                param += commandLine[pos];
        }
        params.push_back(std::move(param));
    }
}

}  // namespace classlib

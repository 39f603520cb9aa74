// Command-line splitting.
#include <string>
#include <vector>

#include "classlib/text/param_split.h"
#include "tests/fuzz/fuzz_input.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring commandLine = fuzz::Utf16Units(data, size);
    const std::vector<std::wstring> params = classlib::SplitParams(commandLine);

    Require(params == classlib::SplitParams(commandLine.substr(0, commandLine.find(L'\0'))), "a NUL ends the line");
    std::wstring quoted;
    std::vector<std::wstring> nonEmpty;
    for (const std::wstring& param : params) {
        Require(param.find(L'"') == param.npos, "quotes only group, they are never part of an argument");
        Require(param.find(L'\0') == param.npos, "no argument holds a NUL");
        if (param.empty()) continue;
        nonEmpty.push_back(param);
        quoted += L'"' + param + L"\" ";
    }
    // A quoted drive root keeps its backslash, so every argument comes back.
    Require(classlib::SplitParams(quoted) == nonEmpty, "each argument quoted and joined splits into the same");
    return 0;
}

#pragma once
// The lists of new, valid folder names that the file-system figures use.
#include <string>
#include <vector>

namespace bench {

// `count` distinct names, each acceptable as a new folder.
std::vector<std::wstring> NewFolderNames(int count);

// The names one per line (CR LF between them), as the list field holds them.
std::wstring JoinLines(const std::vector<std::wstring>& names);

// target + "\" + name for each name.
std::vector<std::wstring> FullPaths(const std::wstring& target, const std::vector<std::wstring>& names);

}  // namespace bench

#pragma once
// The names of the multiple-name list and the two rules that enable OK.
#include <functional>
#include <string>
#include <string_view>

namespace folder_tool {

// Walks the lines of a text without copying. CR LF, a lone CR and a lone LF
// each end a line; a single break at the very end starts no further line, and
// an empty text has no lines. Every other empty line is a line.
class NameLines {
public:
    explicit NameLines(std::wstring_view text) noexcept : rest_(text) {}

    // Stores the next line in `line`; false when there are no more.
    bool Next(std::wstring_view& line) noexcept;

private:
    std::wstring_view rest_;
};

// Answers whether a path names an existing folder.
using FolderExistsFn = std::function<bool(const std::wstring& path)>;

// Single-name mode: the name is not empty, passes the rules, the target
// exists and target + "\" + name does not.
bool IsSingleNameAcceptable(std::wstring_view target, std::wstring_view name, const FolderExistsFn& folderExists);

// Multiple mode: the target exists and no line is bad (empty, naming an
// existing folder below the target, or refused by the rules). A list without
// lines is acceptable.
bool IsNameListAcceptable(std::wstring_view target, std::wstring_view text, const FolderExistsFn& folderExists);

}  // namespace folder_tool

#pragma once
// The lines of the multiple-name list, read without copying.
#include <string_view>

namespace folder_tool {

// Walks the lines of a text. CR LF, a lone CR and a lone LF each end a line;
// a single break at the very end starts no further line, and an empty text
// has no lines. Every other empty line is a line.
class NameLines {
public:
    explicit NameLines(std::wstring_view text) noexcept : rest_(text) {}

    // Stores the next line in `line`; false when there are no more.
    bool Next(std::wstring_view& line) noexcept;

private:
    std::wstring_view rest_;
};

}  // namespace folder_tool

#pragma once
// The two blocks in which Explorer hands over dropped items, read from their
// bytes alone: every offset and length is checked against the block's size
// before it is followed, so that a malformed block is refused, never read
// past its end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace folder_tool {

// A file list (CF_HDROP's DROPFILES): a 20-byte header whose first field is
// the offset of the names and whose last says whether they are UTF-16; the
// names follow, each ended by a null, the list by one more null.
struct TFileListNames {
    bool Wide = true;
    // Where each name starts in the block and how many code units (UTF-16
    // units, or bytes of the ANSI code page) it holds, without its null.
    struct TSpan {
        std::size_t Offset;
        std::size_t Units;
    };
    std::vector<TSpan> Names;
};

// The names in one pass over the block; nothing when the header, the offset
// or a name does not fit in `size` bytes or the list has no final null.
std::optional<TFileListNames> ReadFileList(const std::uint8_t* bytes, std::size_t size);

// A UTF-16 name of the list, as the code units it stores.
std::wstring WideName(const std::uint8_t* bytes, const TFileListNames::TSpan& name);

// A shell ID list block (CIDA): the item count, then the offsets of the
// folder's absolute ID list and of each item's ID list relative to it.
struct TIdListOffsets {
    std::size_t Folder = 0;
    std::vector<std::size_t> Items;
};

// The offsets once every ID list has been walked by its own length fields
// within the block to its two-byte zero terminator; nothing when one leaves
// the block, a length is shorter than its own field, or an item's list is
// empty (it would name the folder itself).
std::optional<TIdListOffsets> ReadIdListOffsets(const std::uint8_t* bytes, std::size_t size);

}  // namespace folder_tool

#include "folder_tool/rules/dropped_blocks.h"

namespace folder_tool {

namespace {

// The fields are little-endian, as on every Windows machine; read byte by
// byte, they need no alignment.
std::uint32_t Read32(const std::uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

unsigned Read16(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

constexpr std::size_t kFileListHeader = 20;  // pFiles, pt.x, pt.y, fNC, fWide
constexpr std::size_t kWideFlagAt = 16;

// How many IDs the list at `offset` holds before its terminator; nothing
// when it does not lie within the block.
std::optional<std::size_t> IdCount(const std::uint8_t* bytes, std::size_t size, std::size_t offset) {
    std::size_t ids = 0;
    for (std::size_t at = offset; at < size && size - at >= 2; ++ids) {
        const unsigned length = Read16(bytes + at);
        if (length == 0) return ids;
        if (length < 2 || length > size - at) return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TFileListNames> ReadFileList(const std::uint8_t* bytes, std::size_t size) {
    if (size < kFileListHeader) return std::nullopt;
    const std::size_t first = Read32(bytes);
    if (first < kFileListHeader || first > size) return std::nullopt;
    TFileListNames list;
    list.Wide = Read32(bytes + kWideFlagAt) != 0;
    const std::size_t unit = list.Wide ? 2 : 1;
    const auto nullAt = [&](std::size_t at) { return bytes[at] == 0 && (unit == 1 || bytes[at + 1] == 0); };
    std::size_t start = first;
    for (std::size_t at = first; size - at >= unit; at += unit) {
        if (!nullAt(at)) continue;
        if (at == start) return list;
        list.Names.push_back({start, (at - start) / unit});
        start = at + unit;
    }
    return std::nullopt;
}

std::wstring WideName(const std::uint8_t* bytes, const TFileListNames::TSpan& name) {
    std::wstring text(name.Units, L'\0');
    const std::uint8_t* unit = bytes + name.Offset;
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(Read16(unit));
        unit += 2;
    }
    return text;
}

std::optional<TIdListOffsets> ReadIdListOffsets(const std::uint8_t* bytes, std::size_t size) {
    if (size < 4) return std::nullopt;
    const std::size_t count = Read32(bytes);
    // The count and one offset for the folder and each item.
    if (count >= (size - 4) / 4) return std::nullopt;
    TIdListOffsets offsets;
    offsets.Items.reserve(count);
    for (std::size_t i = 0; i <= count; ++i) {
        const std::size_t offset = Read32(bytes + 4 + 4 * i);
        const std::optional<std::size_t> ids = IdCount(bytes, size, offset);
        if (!ids) return std::nullopt;
        if (i == 0) {
            offsets.Folder = offset;
        } else {
            if (*ids == 0) return std::nullopt;
            offsets.Items.push_back(offset);
        }
    }
    return offsets;
}

}  // namespace folder_tool

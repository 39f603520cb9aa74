#pragma once
// The text side of INI files: an ordered, case-insensitive model that can be
// parsed from and serialized back to text, and the integer syntax of values.
// No file or encoding work happens here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "classlib/text/text_lines.h"

namespace classlib {

// Maps a section or key name to the form in which names are compared.
using IniNameFold = std::wstring (*)(std::wstring_view name);

// Upper-cases ASCII letters only. The file object supplies the system's full
// case mapping; this one keeps the model usable on its own.
std::wstring FoldAsciiName(std::wstring_view name);

// Optional sign, then decimal digits that fit a signed 32-bit integer, or one
// to eight hexadecimal digits after "$", "x" or "0x", which are the 32 bits of
// the value ("$FFFF8300" is -32000), negated in 32 bits after "-". Anything
// else is nullopt.
std::optional<std::int32_t> ParseIniInteger(std::wstring_view text);

class IniDocument {
public:
    struct Entry {
        std::wstring Name;
        std::wstring Value;
        // A line without "=" is not a key; it is kept and written back verbatim.
        bool IsKey = true;
        // The line as read, written back as it stood; empty once Set changes it.
        std::string Bytes;
    };
    struct Section {
        std::wstring Name;
        std::vector<Entry> Entries;
        std::string Bytes;  // the section line as read; empty for a section made by Set
    };

    explicit IniDocument(IniNameFold fold = FoldAsciiName) : fold_(fold) {}

    static IniDocument Parse(const std::vector<TextLine>& lines, IniNameFold fold = FoldAsciiName);
    // Text that has no bytes of its own: every line is written from its text.
    static IniDocument Parse(std::wstring_view text, IniNameFold fold = FoldAsciiName);

    // Sections in order, one line per entry, an empty line after each section.
    // A line that was read and not changed since keeps its bytes.
    std::vector<TextLine> Lines() const;
    // The text of Lines(), each line ended by CR LF.
    std::wstring Serialize() const;

    const std::wstring* Find(std::wstring_view section, std::wstring_view ident) const;
    // Updates the key in place, or appends it to its section (appending the section when new).
    void Set(std::wstring_view section, std::wstring_view ident, std::wstring value);

    const std::vector<Section>& Sections() const noexcept { return sections_; }

private:
    struct SectionIndex {
        std::size_t Position = 0;
        std::unordered_map<std::wstring, std::size_t> Keys;  // folded name -> entry position
    };

    // A new section takes the bytes of its line; a repeated one is merged into the first.
    Section& FindOrAddSection(std::wstring_view name, std::string_view bytes, SectionIndex*& index);
    // A key that is there already keeps its place and takes the new value and bytes.
    void SetKey(Section& section, SectionIndex& index, std::wstring name, std::wstring value, std::string bytes);

    IniNameFold fold_;
    std::vector<Section> sections_;
    std::unordered_map<std::wstring, SectionIndex> index_;  // folded name -> section
};

}  // namespace classlib

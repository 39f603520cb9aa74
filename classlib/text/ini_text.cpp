#include "classlib/text/ini_text.h"

#include <limits>

namespace classlib {
namespace {

constexpr wchar_t kCommentMark = L';';

bool IsBlank(wchar_t c) { return c <= L' '; }

std::wstring_view Trim(std::wstring_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

int HexDigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Reads the magnitude; stops early once it can no longer fit, so long digit
// strings cost nothing and cannot overflow.
std::optional<std::uint32_t> ParseDecimal(std::wstring_view digits, std::uint32_t limit) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Up to eight digits: the 32 bits they spell.
std::optional<std::uint32_t> ParseHex(std::wstring_view digits) {
    constexpr std::size_t kMaxHexDigits = 8;
    if (digits.empty() || digits.size() > kMaxHexDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (wchar_t c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

bool StartsWithHexPrefix(std::wstring_view& text) {
    if (!text.empty() && (text[0] == L'$' || text[0] == L'x' || text[0] == L'X')) {
        text.remove_prefix(1);
        return true;
    }
    if (text.size() >= 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        text.remove_prefix(2);
        return true;
    }
    return false;
}

}  // namespace

std::wstring FoldAsciiName(std::wstring_view name) {
    std::wstring folded(name);
    for (wchar_t& c : folded)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return folded;
}

std::optional<std::int32_t> ParseIniInteger(std::wstring_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == L'+' || text[0] == L'-')) {
        negative = text[0] == L'-';
        text.remove_prefix(1);
    }
    if (StartsWithHexPrefix(text)) {
        // The sign negates the 32-bit value as 32-bit arithmetic does:
        // -$FFFF8300 is 32000, -$80000000 stays the lowest value.
        const auto bits = ParseHex(text);
        if (!bits) return std::nullopt;
        return static_cast<std::int32_t>(negative ? 0u - *bits : *bits);
    }
    const std::uint32_t maxPositive = std::numeric_limits<std::int32_t>::max();
    const auto magnitude = ParseDecimal(text, negative ? maxPositive + 1u : maxPositive);
    if (!magnitude) return std::nullopt;
    const std::int64_t value = negative ? -static_cast<std::int64_t>(*magnitude) : *magnitude;
    return static_cast<std::int32_t>(value);
}

IniDocument IniDocument::Parse(const std::vector<TextLine>& lines, IniNameFold fold) {
    IniDocument document(fold);
    Section* current = nullptr;
    SectionIndex* currentIndex = nullptr;
    for (const TextLine& source : lines) {
        const std::wstring_view line = Trim(source.Text);
        if (line.empty() || line[0] == kCommentMark) continue;
        if (line.size() >= 2 && line.front() == L'[' && line.back() == L']') {
            current = &document.FindOrAddSection(Trim(line.substr(1, line.size() - 2)), source.Bytes, currentIndex);
            continue;
        }
        if (!current) continue;
        const std::size_t equals = line.find(L'=');
        if (equals == std::wstring_view::npos) {
            current->Entries.push_back({std::wstring(line), std::wstring(), false, source.Bytes});
            continue;
        }
        // A repeated key keeps its first place and takes the last value, and the
        // bytes of the line that gave it.
        document.SetKey(*current, *currentIndex, std::wstring(Trim(line.substr(0, equals))),
                        std::wstring(Trim(line.substr(equals + 1))), source.Bytes);
    }
    return document;
}

IniDocument IniDocument::Parse(std::wstring_view text, IniNameFold fold) {
    std::vector<TextLine> lines;
    ForEachLine(text, [&](std::wstring_view line) { lines.push_back({std::wstring(line), {}}); });
    return Parse(lines, fold);
}

std::vector<TextLine> IniDocument::Lines() const {
    std::vector<TextLine> lines;
    for (const Section& section : sections_) {
        lines.push_back({L'[' + section.Name + L']', section.Bytes});
        for (const Entry& entry : section.Entries)
            lines.push_back({entry.IsKey ? entry.Name + L'=' + entry.Value : entry.Name, entry.Bytes});
        lines.push_back({});
    }
    return lines;
}

std::wstring IniDocument::Serialize() const {
    std::wstring text;
    for (const TextLine& line : Lines()) {
        text += line.Text;
        text += L"\r\n";
    }
    return text;
}

const std::wstring* IniDocument::Find(std::wstring_view section, std::wstring_view ident) const {
    const auto sectionIt = index_.find(fold_(section));
    if (sectionIt == index_.end()) return nullptr;
    const auto keyIt = sectionIt->second.Keys.find(fold_(ident));
    if (keyIt == sectionIt->second.Keys.end()) return nullptr;
    return &sections_[sectionIt->second.Position].Entries[keyIt->second].Value;
}

void IniDocument::Set(std::wstring_view section, std::wstring_view ident, std::wstring value) {
    SectionIndex* index = nullptr;
    Section& target = FindOrAddSection(section, {}, index);
    // A key set here is written anew from its name and value.
    SetKey(target, *index, std::wstring(ident), std::move(value), {});
}

void IniDocument::SetKey(Section& section, SectionIndex& index, std::wstring name, std::wstring value,
                         std::string bytes) {
    auto [it, inserted] = index.Keys.try_emplace(fold_(name), section.Entries.size());
    if (inserted) {
        section.Entries.push_back({std::move(name), std::move(value), true, std::move(bytes)});
    } else {
        Entry& entry = section.Entries[it->second];
        // A line that is written back as it stood names the key as it spells it.
        if (!bytes.empty()) entry.Name = std::move(name);
        entry.Value = std::move(value);
        entry.Bytes = std::move(bytes);
    }
}

IniDocument::Section& IniDocument::FindOrAddSection(std::wstring_view name, std::string_view bytes,
                                                    SectionIndex*& index) {
    // A section that occurs again is merged into its first occurrence.
    auto [it, inserted] = index_.try_emplace(fold_(name));
    if (inserted) {
        it->second.Position = sections_.size();
        sections_.push_back({std::wstring(name), {}, std::string(bytes)});
    }
    index = &it->second;
    return sections_[it->second.Position];
}

}  // namespace classlib

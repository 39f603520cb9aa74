// The INI text model on its own: text in, text out.
#include <string>
#include <vector>

#include "classlib/text/ini_text.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/ini_document_check.h"

namespace {

using classlib::IniDocument;
using fuzz::Require;

struct Key {
    std::wstring Section;
    std::wstring Name;
    std::wstring Value;
};

std::vector<Key> KeysOf(const IniDocument& document) {
    std::vector<Key> keys;
    for (const auto& section : document.Sections())
        for (const auto& entry : section.Entries)
            if (entry.IsKey) keys.push_back({section.Name, entry.Name, entry.Value});
    return keys;
}

// Letters and digits of the text, so that a name or value made of them
// means the same written out and read again.
std::wstring PlainPart(const std::wstring& text, std::size_t from, std::size_t count) {
    std::wstring plain;
    for (std::size_t i = from; i < text.size() && plain.size() < count; ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')) plain += c;
    }
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = fuzz::Utf16Units(data, size);
    const IniDocument first = IniDocument::Parse(text);
    const std::wstring serialized = first.Serialize();
    const IniDocument second = IniDocument::Parse(serialized);
    Require(fuzz::SameContent(first, second), "parse, serialise, parse keeps sections, keys and values");
    Require(second.Serialize() == serialized, "a second serialise is identical");
    for (const Key& key : KeysOf(first)) {
        const std::wstring* found = first.Find(key.Section, key.Name);
        Require(found && *found == key.Value, "every key is found with its value");
    }

    // Any section, key and value: set, then found; nothing else changes.
    const std::wstring section = first.Sections().empty() ? L"Window" : first.Sections().back().Name;
    const std::wstring name = text.substr(0, text.size() / 3);
    const std::wstring value = text.substr(text.size() / 3);
    IniDocument edited = first;
    edited.Set(section, name, value);
    const std::wstring* found = edited.Find(section, name);
    Require(found && *found == value, "a key that is set is found with its value");
    for (const Key& key : KeysOf(first)) {
        if (classlib::FoldAsciiName(key.Section) == classlib::FoldAsciiName(section) &&
            classlib::FoldAsciiName(key.Name) == classlib::FoldAsciiName(name))
            continue;
        const std::wstring* other = edited.Find(key.Section, key.Name);
        Require(other && *other == key.Value, "setting a key changes no other key");
    }

    // A plain key set into a new or existing section survives the text.
    const std::wstring plainName = L"K" + PlainPart(text, 0, 8);
    const std::wstring plainValue = PlainPart(text, 8, 16);
    IniDocument plain = first;
    plain.Set(L"Window", plainName, plainValue);
    const IniDocument reread = IniDocument::Parse(plain.Serialize());
    const std::wstring* plainFound = reread.Find(L"Window", plainName);
    Require(plainFound && *plainFound == plainValue, "a key that is set reads back from the text");
    Require(fuzz::SameContent(plain, reread), "the text of a changed model reads back as it");
    return 0;
}

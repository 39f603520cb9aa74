#pragma once
// Comparing two INI models by what a reader sees in them.
#include "classlib/text/ini_text.h"

namespace fuzz {

// The same sections in the same order, each with the same entries: names,
// values, and which lines are keys.
inline bool SameContent(const classlib::IniDocument& a, const classlib::IniDocument& b) {
    const auto& left = a.Sections();
    const auto& right = b.Sections();
    if (left.size() != right.size()) return false;
    for (std::size_t s = 0; s < left.size(); ++s) {
        if (left[s].Name != right[s].Name || left[s].Entries.size() != right[s].Entries.size()) return false;
        for (std::size_t e = 0; e < left[s].Entries.size(); ++e) {
            const auto& x = left[s].Entries[e];
            const auto& y = right[s].Entries[e];
            if (x.Name != y.Name || x.Value != y.Value || x.IsKey != y.IsKey) return false;
        }
    }
    return true;
}

}  // namespace fuzz

#pragma once
// An ordered list of strings: unsorted, duplicates kept.
#include <string>
#include <vector>

namespace classlib {

class TStringList {
public:
    void Add(std::wstring text) { items_.push_back(std::move(text)); }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::wstring& operator[](int index) const { return items_[static_cast<size_t>(index)]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::wstring> items_;
};

// Handlers take the list read-only.
using TStrings = TStringList;

}  // namespace classlib

#pragma once
// A font description and the GDI font made from it.
#include <windows.h>

#include <functional>
#include <string>

#include "classlib/system/unique_handle.h"

namespace classlib {

class TFont {
public:
    TFont() = default;
    TFont(std::wstring name, int height, BYTE charset) : name_(std::move(name)), height_(height), charset_(charset) {}

    const std::wstring& Name() const { return name_; }
    int Height() const { return height_; }
    BYTE Charset() const { return charset_; }
    void SetName(std::wstring name);
    void SetHeight(int height);
    void SetCharset(BYTE charset);
    void Assign(const TFont& other);

    // The GDI font for the current values, made on first use.
    HFONT Handle() const;

    // Told whenever a value changes.
    std::function<void()> OnChange;

private:
    void Changed();

    std::wstring name_ = L"Tahoma";
    int height_ = -11;
    BYTE charset_ = DEFAULT_CHARSET;
    mutable UniqueHfont handle_;
};

}  // namespace classlib

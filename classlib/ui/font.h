#pragma once
// A font description and the GDI font made from it.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace classlib {

class TFont {
public:
    TFont() = default;
    TFont(std::wstring name, int height, BYTE charset) : name_(std::move(name)), height_(height), charset_(charset) {}
    // A copy would carry the other font's change handler.
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::wstring& Name() const { return name_; }
    int Height() const { return height_; }
    BYTE Charset() const { return charset_; }
    // Each setter tells of a change only when the value changes.
    void SetName(std::wstring name);
    void SetHeight(int height);
    void SetCharset(BYTE charset);
    void Assign(const TFont& other);

    // The GDI font for the current values, made on first use and shared by
    // every font of the same values.
    HFONT Handle() const;
    // The height of a line of text in this font (the text metrics' tmHeight),
    // measured once for all fonts of the same values; nothing when the
    // screen cannot be measured.
    std::optional<int> TextHeight() const;

    // Told whenever a value changes.
    std::function<void()> OnChange;

private:
    struct Resource;
    // The font shared by every TFont of these values, made if none is in use.
    static std::shared_ptr<Resource> SharedResource(const std::wstring& name, int height, BYTE charset);
    void Changed();
    Resource& Shared() const;

    std::wstring name_ = L"Tahoma";
    int height_ = -11;
    BYTE charset_ = DEFAULT_CHARSET;
    mutable std::shared_ptr<Resource> resource_;
};

}  // namespace classlib

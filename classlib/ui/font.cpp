#include "classlib/ui/font.h"

#include <map>
#include <tuple>
#include <utility>

#include "classlib/system/unique_handle.h"

namespace classlib {

struct TFont::Resource {
    UniqueHfont font;
    std::optional<int> textHeight;
    bool measured = false;
};

// One GDI font for each set of values in use: the controls of a form share
// their form's font instead of making a copy each. The last user frees it.
std::shared_ptr<TFont::Resource> TFont::SharedResource(const std::wstring& name, int height, BYTE charset) {
    using Key = std::tuple<std::wstring, int, BYTE>;
    static std::map<Key, std::weak_ptr<Resource>> inUse;
    const Key key{name, height, charset};
    if (auto found = inUse.find(key); found != inUse.end()) {
        if (auto resource = found->second.lock()) return resource;
    }
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    LOGFONTW log{};
    log.lfHeight = height;
    log.lfCharSet = charset;
    log.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(log.lfFaceName, name.c_str(), LF_FACESIZE);
    auto resource = std::make_shared<Resource>();
    resource->font.reset(CreateFontIndirectW(&log));
    inUse[key] = resource;
    return resource;
}

void TFont::SetName(std::wstring name) {
    if (name == name_) return;
    name_ = std::move(name);
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_) return;
    height_ = height;
    Changed();
}

void TFont::SetCharset(BYTE charset) {
    if (charset == charset_) return;
    charset_ = charset;
    Changed();
}

void TFont::Assign(const TFont& other) {
    if (other.name_ == name_ && other.height_ == height_ && other.charset_ == charset_) return;
    name_ = other.name_;
    height_ = other.height_;
    charset_ = other.charset_;
    // The windows still hold the old font until they are told of the new one.
    const std::shared_ptr<Resource> old = std::exchange(resource_, other.resource_);
    if (OnChange) OnChange();
}

TFont::Resource& TFont::Shared() const {
    if (!resource_) resource_ = SharedResource(name_, height_, charset_);
    return *resource_;
}

HFONT TFont::Handle() const { return Shared().font.get(); }

std::optional<int> TFont::TextHeight() const {
    Resource& resource = Shared();
    if (!resource.measured) {
        // A memory DC measures as the screen does, without asking the system
        // for a DC of the screen.
        const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        if (!dc) return std::nullopt;
        TEXTMETRICW metrics{};
        const UniqueGdiSelection selected = SelectInto(dc.get(), resource.font.get());
        if (GetTextMetricsW(dc.get(), &metrics)) resource.textHeight = metrics.tmHeight;
        resource.measured = true;
    }
    return resource.textHeight;
}

void TFont::Changed() {
    // As in Assign: the old font lives until the windows have the new one.
    const std::shared_ptr<Resource> old = std::move(resource_);
    if (OnChange) OnChange();
}

}  // namespace classlib

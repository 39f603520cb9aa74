#include "classlib/ui/font.h"

namespace classlib {

void TFont::SetName(std::wstring name) {
    name_ = std::move(name);
    Changed();
}

void TFont::SetHeight(int height) {
    height_ = height;
    Changed();
}

void TFont::SetCharset(BYTE charset) {
    charset_ = charset;
    Changed();
}

void TFont::Assign(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    charset_ = other.charset_;
    Changed();
}

HFONT TFont::Handle() const {
    if (!handle_) {
        LOGFONTW log{};
        log.lfHeight = height_;
        log.lfCharSet = charset_;
        log.lfQuality = DEFAULT_QUALITY;
        lstrcpynW(log.lfFaceName, name_.c_str(), LF_FACESIZE);
        handle_.reset(CreateFontIndirectW(&log));
    }
    return handle_.get();
}

void TFont::Changed() {
    handle_.reset();
    if (OnChange) OnChange();
}

}  // namespace classlib

#include "classlib/ui/screen.h"

namespace classlib {

std::wstring TScreen::MenuFontName() const {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return L"";
    return metrics.lfMenuFont.lfFaceName;
}

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

}  // namespace classlib

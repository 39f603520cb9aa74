#pragma once
// The arithmetic of aligned children, as a pure function of their alignments
// and bounds, so that any layout can be tested without a window.
#include <vector>

namespace classlib {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TAlignBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TAlignBounds&, const TAlignBounds&) = default;
};

// The part of the parent's client area that the children share; right and
// bottom lie one pixel beyond it.
struct TAlignArea {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct TAlignedChild {
    TAlign Align = alNone;
    TAlignBounds Bounds;
};

// Where each child goes, in the order given. Top children take the top edge
// of what is left of the area, then bottom, left and right ones take theirs,
// each the nearest to its edge first as the design placed it; client children
// fill what remains. A child with alNone keeps its bounds.
std::vector<TAlignBounds> AlignChildren(TAlignArea area, const std::vector<TAlignedChild>& children);

}  // namespace classlib

/*
 * Lays out children by letting edge-aligned ones cut strips from a shared area that shrinks as it
 * goes. Alignments are handled in a fixed order, and children of one alignment are sorted by their
 * design position, so the result depends on both.
 */
#include "classlib/ui/align_layout.h"

#include <algorithm>

namespace classlib {

namespace {

// Which of two children lies nearer the edge they are aligned to.
bool NearerItsEdge(TAlign align, const TAlignBounds& a, const TAlignBounds& b) {
    switch (align) {
        case alBottom: return a.Top + a.Height > b.Top + b.Height;
        case alLeft: return a.Left < b.Left;
        case alRight: return a.Left + a.Width > b.Left + b.Width;
        default: return a.Top < b.Top;
    }
}

// Places one child at its edge of the area and takes its room from the area.
TAlignBounds TakeEdge(TAlign align, const TAlignBounds& design, TAlignArea& area) {
    // Only the thickness comes from the design; the other extent is what the area still has. In an
    // area 100 by 80, a top child of height 20 gets 100 by 20, then a left child of width 30 gets
    // 30 by 60.
    const int width = design.Width;
    const int height = design.Height;
    switch (align) {
        case alTop: area.Top += height; return {area.Left, area.Top - height, area.Right - area.Left, height};
        case alBottom: area.Bottom -= height; return {area.Left, area.Bottom, area.Right - area.Left, height};
        case alLeft: area.Left += width; return {area.Left - width, area.Top, width, area.Bottom - area.Top};
        case alRight: area.Right -= width; return {area.Right, area.Top, width, area.Bottom - area.Top};
        // Client children take nothing from the area, so several get the same rectangle.
        default: return {area.Left, area.Top, std::max(0, area.Right - area.Left), std::max(0, area.Bottom - area.Top)};
    }
}

}  // namespace

std::vector<TAlignBounds> AlignChildren(TAlignArea area, const std::vector<TAlignedChild>& children) {
    std::vector<TAlignBounds> placed;
    placed.reserve(children.size());
    for (const TAlignedChild& child : children) placed.push_back(child.Bounds);
    std::vector<size_t> order;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        order.clear();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].Align == align) order.push_back(i);
        }
        // Stable, so children whose edges are equal keep the order they were given in.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return NearerItsEdge(align, children[a].Bounds, children[b].Bounds);
        });
        for (size_t i : order) placed[i] = TakeEdge(align, children[i].Bounds, area);
    }
    return placed;
}

}  // namespace classlib

// The layout of aligned children: which edge goes first, the order along one
// edge, and how the shared area shrinks.
#include "classlib/ui/align_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace classlib {
static void PrintTo(const TAlignBounds& b, std::ostream* os) {
    *os << "{" << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << "}";
}
}  // namespace classlib

namespace {

using namespace classlib;

TEST(AlignChildren, PlacesEachChildAtItsEdgeOfWhatIsLeft) {
    struct Case {
        const char* name;
        TAlignArea area;
        std::vector<TAlignedChild> children;
        std::vector<TAlignBounds> expected;
    };
    const Case cases[] = {
        {"a one-line window: two top lines, a bottom panel, the client between them",
         {0, 0, 632, 84},
         {{alClient, {0, 40, 632, 14}},
          {alTop, {0, 0, 632, 20}},
          {alTop, {0, 20, 632, 20}},
          {alBottom, {0, 54, 632, 30}}},
         {{0, 40, 632, 14}, {0, 0, 632, 20}, {0, 20, 632, 20}, {0, 54, 632, 30}}},
        {"a button row inside a bevel: left ones from the left edge, right ones from the right",
         {1, 1, 631, 29},
         {{alLeft, {1, 1, 110, 28}},
          {alRight, {406, 1, 115, 28}},
          {alRight, {521, 1, 110, 28}},
          {alLeft, {111, 1, 110, 28}}},
         {{1, 1, 110, 28}, {406, 1, 115, 28}, {521, 1, 110, 28}, {111, 1, 110, 28}}},
        {"along one edge the design order counts, not the order of the list",
         {0, 0, 100, 200},
         {{alTop, {0, 50, 10, 30}},
          {alTop, {0, 0, 10, 20}},
          {alBottom, {0, 100, 10, 40}},
          {alBottom, {0, 170, 10, 30}}},
         {{0, 20, 100, 30}, {0, 0, 100, 20}, {0, 130, 100, 40}, {0, 170, 100, 30}}},
        {"top and bottom before left and right, which get only the height between them",
         {0, 0, 100, 100},
         {{alLeft, {0, 0, 10, 5}}, {alRight, {90, 0, 20, 5}}, {alTop, {0, 0, 5, 15}}, {alBottom, {0, 0, 5, 25}}},
         {{0, 15, 10, 60}, {80, 15, 20, 60}, {0, 0, 100, 15}, {0, 75, 100, 25}}},
        {"children at the same place keep the order of the list",
         {0, 0, 50, 50},
         {{alTop, {0, 0, 1, 10}}, {alTop, {0, 0, 1, 5}}},
         {{0, 0, 50, 10}, {0, 10, 50, 5}}},
        {"every client child fills the same rest; one that is not aligned keeps its bounds",
         {0, 0, 40, 30},
         {{alClient, {1, 2, 3, 4}}, {alNone, {5, 6, 7, 8}}, {alClient, {0, 0, 0, 0}}},
         {{0, 0, 40, 30}, {5, 6, 7, 8}, {0, 0, 40, 30}}},
        {"edges keep their size in too small an area; the client gets nothing, not less",
         {0, 0, 30, 20},
         {{alTop, {0, 0, 30, 15}}, {alBottom, {0, 0, 30, 15}}, {alClient, {0, 0, 30, 20}}},
         {{0, 0, 30, 15}, {0, 5, 30, 15}, {0, 15, 30, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AlignChildren(c.area, c.children), c.expected) << c.name;
}

}  // namespace

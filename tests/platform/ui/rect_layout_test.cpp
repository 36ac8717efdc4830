// Anchored rectangles and grid placement.
#include <gtest/gtest.h>

#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_layout.h"

namespace lf {
namespace {

struct RectCase {
  const char* what;
  // The cases fill this by position: lower anchor, upper anchor, pivot, size delta, anchored
  // position.
  RectSpec spec;
  Rect expected;
};

class RectResolve : public ::testing::TestWithParam<RectCase> {};

// Parent: 400 x 200 with its lower-left corner at (-200, -100).
TEST_P(RectResolve, PlacesInsideParent) {
  const RectCase& c = GetParam();
  Rect r = resolveRect({-200, -100, 400, 200}, c.spec);
  EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
  EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
  EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
  EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
}

// The size is the anchors' span of the parent plus the size delta, and the pivot point sits at the
// anchor plus the anchored position. For "top-left corner" the anchor is (-200, 100), moved by (5,
// -5) to (-195, 95). The pivot is the rectangle's own top-left, so its lower edge is 95 - 30 = 65.
// For "stretched inset" the width is 400 - 20 = 380, centred on 0, so x is -190.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectResolve,
    ::testing::Values(
        RectCase{"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {}}, {-50, -25, 100, 50}},
        RectCase{"moved", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, -20}}, {-40, -45, 100, 50}},
        RectCase{"stretched", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {}}, {-200, -100, 400, 200}},
        RectCase{"stretched inset", {{0, 0}, {1, 1}, {.5f, .5f}, {-20, -10}, {}}, {-190, -95, 380, 190}},
        RectCase{"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {60, 30}, {5, -5}}, {-195, 65, 60, 30}},
        RectCase{"bottom strip", {{0, 0}, {1, 0}, {.5f, 0}, {0, 40}, {0, 10}}, {-200, -90, 400, 40}},
        RectCase{"right pivot", {{1, .5f}, {1, .5f}, {1, .5f}, {80, 20}, {}}, {120, -10, 80, 20}}));

// A plain test may share the fixture's name because the parameterised ones register under their
// instantiation prefix, as Anchors/RectResolve.
TEST(RectResolve, IntersectOfApartRectsIsEmpty) {
  Rect a{0, 0, 10, 10}, b{20, 0, 5, 5};
  // The gap from 10 to 20 would give a width of -10, which must be cut to 0.
  EXPECT_EQ(intersect(a, b).width, 0);
  Rect c = intersect(a, {5, -5, 10, 10});
  EXPECT_EQ(c, (Rect{5, 0, 5, 5}));
}

struct GridCase {
  const char* what;
  int count;
  GridSpec spec;
  // Room for the columns. Only the flexible cases depend on it; those with a fixed count pass 0.
  float width;
  int columns, rows;
  // Measured from the grid's upper-left corner with y pointing up, so rows further down have more
  // negative y.
  Vector2 last;     // centre of the last cell
  Vector2 content;  // size the cells need
};

class GridPlace : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridPlace, FillsRowsFromUpperLeft) {
  const GridCase& c = GetParam();
  GridPlacement g = placeGrid(c.count, c.spec, c.width);
  EXPECT_EQ(g.columns, c.columns) << c.what;
  EXPECT_EQ(g.rows, c.rows) << c.what;
  // Stops the test here on a mismatch, since reading the last centre of an empty list would be
  // undefined.
  ASSERT_EQ(int(g.centres.size()), c.count);
  if (c.count > 0) {
    EXPECT_FLOAT_EQ(g.centres.back().x, c.last.x) << c.what;
    EXPECT_FLOAT_EQ(g.centres.back().y, c.last.y) << c.what;
  }
  EXPECT_FLOAT_EQ(g.contentSize.x, c.content.x) << c.what;
  EXPECT_FLOAT_EQ(g.contentSize.y, c.content.y) << c.what;
}

// Cells repeat every 110 across and 100 down, and the first centre is at (50, -40).
GridSpec grid(GridConstraint k, int n) {
  GridSpec s;
  s.cellSize = {100, 80};
  s.spacing = {10, 20};
  s.constraint = k;
  s.constraintCount = n;
  return s;
}

// In "five columns" the twelfth cell is in the third row, second column: x = 50 + 110 and y = -40
// - 200. The content is 5 * 100 + 4 * 10 = 540 wide. In a width of 340 three cells need 320 and
// four would need 430, so three fit. A width of 30 holds no whole cell but still gives one column.
// The empty grid keeps its five columns, but its content is zero, with no negative spacing.
INSTANTIATE_TEST_SUITE_P(
    Constraints, GridPlace,
    ::testing::Values(
        GridCase{"five columns", 12, grid(GridConstraint::FixedColumnCount, 5), 0, 5, 3,
                 {160, -240}, {540, 280}},
        GridCase{"one row", 4, grid(GridConstraint::FixedRowCount, 1), 0, 4, 1, {380, -40}, {430, 80}},
        GridCase{"flexible fits three", 7, grid(GridConstraint::Flexible, 0), 340, 3, 3,
                 {50, -240}, {320, 280}},
        GridCase{"flexible at least one", 2, grid(GridConstraint::Flexible, 0), 30, 1, 2,
                 {50, -140}, {100, 180}},
        GridCase{"empty", 0, grid(GridConstraint::FixedColumnCount, 5), 0, 5, 0, {}, {0, 0}}));

TEST(GridPlace, VerticalAxisAndLowerRightCornerReorderCells) {
  // Three cells in two fixed rows make two columns, the second only half filled.
  GridSpec s = grid(GridConstraint::FixedRowCount, 2);
  s.startAxis = GridAxis::Vertical;
  GridPlacement g = placeGrid(3, s, 0);
  // Down the first column, then the second.
  EXPECT_EQ(g.centres[1], (Vector2{50, -140}));
  EXPECT_EQ(g.centres[2], (Vector2{160, -40}));
  // The corner flips both axes: cells now climb the right column first, so the third one starts
  // the left column at the bottom.
  s.startCorner = GridCorner::LowerRight;
  g = placeGrid(3, s, 0);
  EXPECT_EQ(g.centres[0], (Vector2{160, -140}));
  EXPECT_EQ(g.centres[2], (Vector2{50, -140}));
}

// Only the left and top padding move the cells: 7 + 50 = 57 and -(3 + 40) = -43. The right and
// bottom padding show up in the content size alone.
TEST(GridPlace, PaddingShiftsCellsAndGrowsContent) {
  GridSpec s = grid(GridConstraint::FixedColumnCount, 2);
  s.padLeft = 7;
  s.padTop = 3;
  s.padRight = 1;
  s.padBottom = 2;
  GridPlacement g = placeGrid(3, s, 0);
  EXPECT_FLOAT_EQ(g.centres[0].x, 57);
  EXPECT_FLOAT_EQ(g.centres[0].y, -43);
  EXPECT_FLOAT_EQ(g.contentSize.x, 7 + 210 + 1);
  EXPECT_FLOAT_EQ(g.contentSize.y, 3 + 180 + 2);
}

}  // namespace
}  // namespace lf

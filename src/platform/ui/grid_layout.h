#pragma once
// Grid placement of children: cells of one size filled from a start corner,
// along rows (horizontal start axis) or columns. The count along the start
// axis is fixed, follows from a fixed count on the other axis, or (flexible)
// is as many as fit the available width.

#include <vector>

#include "platform/core/controls.h"
#include "platform/math.h"

namespace lf {

struct GridSpec {
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 1;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
};

// The grid's placement settings inside a container of `size` (cells fitted
// to it when the grid asks for that).
GridSpec gridSpecOf(const GridLayoutGroup& grid, Vector2 size);

struct GridPlacement {
  int columns = 0;
  int rows = 0;
  // Each cell's centre, measured from the container's upper-left corner in
  // canvas units (x right, y up - so y values are negative).
  std::vector<Vector2> centres;
  // The container size the cells need (padding included).
  Vector2 contentSize;
};

GridPlacement placeGrid(int count, const GridSpec& spec, float availableWidth);

}  // namespace lf

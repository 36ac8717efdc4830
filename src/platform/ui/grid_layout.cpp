/*
 * Works out where equal-sized cells go in a container, in two steps. gridSpecOf turns a layout
 * group's settings into a GridSpec, resizing the cells when the group asks for fitting. placeGrid
 * then takes that spec, gets the column and row counts from gridShape, gives each index a cell,
 * and converts cells to centres and a total content size. Nothing is kept between calls, so a
 * changed container size needs both steps again.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

// Columns and rows of the grid for `count` cells.
void gridShape(int count, const GridSpec& spec, float availableWidth, int& columns, int& rows) {
  // Both counts are held to at least 1, because the results become divisors here and in placeGrid.
  int fixed = std::max(spec.constraintCount, 1);
  int n = std::max(count, 1);
  switch (spec.constraint) {
    case GridConstraint::FixedColumnCount:
      columns = fixed;
      // Division rounding up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
      rows = (n + columns - 1) / columns;
      return;
    case GridConstraint::FixedRowCount:
      rows = fixed;
      columns = (n + rows - 1) / rows;
      return;
    case GridConstraint::Flexible:
      break;
  }
  float step = spec.cellSize.x + spec.spacing.x;
  // n cells have only n - 1 gaps, so one extra gap is added to make the division by cell plus gap
  // exact: width 320, cells 100, gap 10 give 330 / 110 = 3 columns. The small term below keeps
  // float rounding from losing the last column.
  float inner = availableWidth - spec.padLeft - spec.padRight + spec.spacing.x;
  columns = step <= 0 ? n : std::max(1, int(std::floor(inner / step + 1e-4f)));
  rows = (n + columns - 1) / columns;
}

}  // namespace

GridSpec gridSpecOf(const GridLayoutGroup& g, Vector2 size) {
  GridSpec spec{g.cellSize,  g.spacing,     g.constraint,  g.constraintCount, g.startCorner,
                g.startAxis, g.paddingLeft, g.paddingRight, g.paddingTop,     g.paddingBottom};
  if (!g.fitCells || g.cellSize.x <= 0 || g.cellSize.y <= 0 || g.constraint == GridConstraint::Flexible) return spec;
  const int n = std::max(g.constraintCount, 1);
  if (g.constraint == GridConstraint::FixedColumnCount) {
    // What is left after padding and gaps is shared equally, and the height follows the set
    // proportions: width 320, gap 10, 3 columns and a 200 x 100 cell give 100 x 50. If nothing is
    // left, the set size stays.
    float w = (size.x - g.paddingLeft - g.paddingRight - g.spacing.x * float(n - 1)) / float(n);
    if (w > 0) spec.cellSize = {w, w * g.cellSize.y / g.cellSize.x};
  } else {
    float h = (size.y - g.paddingTop - g.paddingBottom - g.spacing.y * float(n - 1)) / float(n);
    if (h > 0) spec.cellSize = {h * g.cellSize.x / g.cellSize.y, h};
  }
  return spec;
}

GridPlacement placeGrid(int count, const GridSpec& spec, float availableWidth) {
  GridPlacement out;
  count = std::max(count, 0);
  gridShape(count, spec, availableWidth, out.columns, out.rows);
  bool fromRight = spec.startCorner == GridCorner::UpperRight || spec.startCorner == GridCorner::LowerRight;
  bool fromBottom = spec.startCorner == GridCorner::LowerLeft || spec.startCorner == GridCorner::LowerRight;
  int usedColumns = 0, usedRows = 0;
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < count; ++i) {
    int col, row;
    if (spec.startAxis == GridAxis::Horizontal) {
      col = i % out.columns;
      row = i / out.columns;
    } else {
      row = i % out.rows;
      col = i / out.rows;
    }
    usedColumns = std::max(usedColumns, col + 1);
    usedRows = std::max(usedRows, row + 1);
    cells.push_back({col, row});
  }
  out.centres.reserve(count);
  for (auto [col, row] : cells) {
    // Mirrored within the columns in use, not the configured count: 2 cells in a 5-column grid
    // from the right take columns 1 and 0, so the block still begins at the left padding.
    if (fromRight) col = usedColumns - 1 - col;
    if (fromBottom) row = usedRows - 1 - row;
    out.centres.push_back(
        {spec.padLeft + col * (spec.cellSize.x + spec.spacing.x) + spec.cellSize.x / 2,
         -(spec.padTop + row * (spec.cellSize.y + spec.spacing.y) + spec.cellSize.y / 2)});
  }
  auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
  out.contentSize = {spec.padLeft + spec.padRight + span(usedColumns, spec.cellSize.x, spec.spacing.x),
                     spec.padTop + spec.padBottom + span(usedRows, spec.cellSize.y, spec.spacing.y)};
  // Done after the size, which for an empty grid is the padding alone.
  if (count == 0) out.rows = spec.constraint == GridConstraint::FixedRowCount ? out.rows : 0;
  return out;
}

}  // namespace lf

#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

int columnsFor(int count, const GridSpec& spec, float availableWidth) {
  int fixed = std::max(spec.constraintCount, 1);
  switch (spec.constraint) {
    case GridConstraint::FixedColumnCount:
      return fixed;
    case GridConstraint::FixedRowCount:
      return std::max(1, (count + fixed - 1) / fixed);
    case GridConstraint::Flexible:
      break;
  }
  float step = spec.cellSize.x + spec.spacing.x;
  float inner = availableWidth - spec.padLeft - spec.padRight + spec.spacing.x;
  if (step <= 0) return std::max(count, 1);
  return std::max(1, int(std::floor(inner / step + 1e-4f)));
}

}  // namespace

GridPlacement placeGrid(int count, const GridSpec& spec, float availableWidth) {
  GridPlacement out;
  count = std::max(count, 0);
  out.columns = columnsFor(count, spec, availableWidth);
  if (spec.constraint == GridConstraint::FixedRowCount) {
    out.rows = std::max(spec.constraintCount, 1);
  } else {
    out.rows = count == 0 ? 0 : (count + out.columns - 1) / out.columns;
  }
  int usedColumns = std::min(out.columns, std::max(count, 1));
  if (count == 0) usedColumns = 0;
  out.centres.reserve(count);
  for (int i = 0; i < count; ++i) {
    int col = i % out.columns;
    int row = i / out.columns;
    out.centres.push_back(
        {spec.padLeft + col * (spec.cellSize.x + spec.spacing.x) + spec.cellSize.x / 2,
         -(spec.padTop + row * (spec.cellSize.y + spec.spacing.y) + spec.cellSize.y / 2)});
  }
  int rowsUsed = count == 0 ? 0 : (count + out.columns - 1) / out.columns;
  auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
  out.contentSize = {spec.padLeft + spec.padRight + span(usedColumns, spec.cellSize.x, spec.spacing.x),
                     spec.padTop + spec.padBottom + span(rowsUsed, spec.cellSize.y, spec.spacing.y)};
  return out;
}

}  // namespace lf

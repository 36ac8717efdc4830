/*
 * Stateless rectangle arithmetic: placing an anchored object inside its parent, clipping one
 * rectangle by another, and centring a canvas on the origin.
 */
#include "platform/ui/rect_layout.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace lf {

Rect resolveRect(const Rect& parent, const RectSpec& spec) {
  Vector2 lo = pointIn(parent, spec.anchorMin);
  Vector2 hi = pointIn(parent, spec.anchorMax);
  Vector2 size{hi.x - lo.x + spec.sizeDelta.x, hi.y - lo.y + spec.sizeDelta.y};
  // Across, a parent from 0 to 200 with anchors 0 and 1, sizeDelta -20 and pivot 0.5 gives width
  // 180, pivot at 100 and left edge at 10.
  Vector2 pivotAt{lo.x + (hi.x - lo.x) * spec.pivot.x + spec.anchoredPosition.x,
                  lo.y + (hi.y - lo.y) * spec.pivot.y + spec.anchoredPosition.y};
  return {pivotAt.x - size.x * spec.pivot.x, pivotAt.y - size.y * spec.pivot.y, size.x, size.y};
}

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width);
  float y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect canvasRect(Vector2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

}  // namespace lf

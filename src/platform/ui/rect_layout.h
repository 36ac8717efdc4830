#pragma once
// Anchored rectangles: where an interface object's rectangle lies inside its
// parent's. All in canvas units, y up; a Rect's (x, y) is its lower-left corner.
//
// The anchors are fractions of the parent rectangle (0,0 lower-left, 1,1
// upper-right). The object's size is the anchors' span plus sizeDelta; its
// pivot (a fraction of its own rectangle) sits at the anchors' span
// interpolated by the pivot, moved by anchoredPosition.

#include "platform/math.h"

namespace lf {

struct RectSpec {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};
  friend bool operator==(const RectSpec&, const RectSpec&) = default;
};

// The rectangle of an object inside a parent rectangle.
Rect resolveRect(const Rect& parent, const RectSpec& spec);

// The point of `rect` at fractions `f` of its size (the pivot point for f = pivot).
inline Vector2 pointIn(const Rect& rect, Vector2 f) {
  return {rect.x + rect.width * f.x, rect.y + rect.height * f.y};
}

inline Vector2 centreOf(const Rect& rect) { return pointIn(rect, {0.5f, 0.5f}); }

// The overlap of two rectangles (zero size when they do not meet).
Rect intersect(const Rect& a, const Rect& b);

// The whole canvas of this size (in reference units), centred on the origin.
Rect canvasRect(Vector2 size);

}  // namespace lf

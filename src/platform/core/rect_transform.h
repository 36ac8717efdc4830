#pragma once
// The rectangle of an interface object. The layout code reads the settings
// and writes the computed rectangle; the core only stores them.

#include "platform/math.h"

namespace lf {

struct RectTransform {
  // Fractions of the parent rectangle (0,0 lower-left, 1,1 upper-right).
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // Fraction of the object's own rectangle that anchoredPosition places.
  Vector2 pivot{0.5f, 0.5f};
  // Size beyond the anchors' span (the size itself when the anchors meet).
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};
  // Where the object sits has one source of truth at a time: the anchored
  // position, unless code moved the object by its local (or world) position
  // since the last layout pass; the pass then takes the anchored position
  // from the local one and clears this.
  bool movedByLocalPosition = false;
  // This object and everything under it are laid out left to right inside
  // their parent's rectangle even when the interface is mirrored (the
  // character, a stage of freely placed things).
  bool keepsLeftToRight = false;

  // Written by the layout: the rectangle in canvas units (lower-left x, y).
  Rect computed{};
  bool computedValid = false;

  friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

}  // namespace lf

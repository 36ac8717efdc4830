#pragma once
// A 2D affine map (rotation, scale, mirroring, translation), the form every
// drawn object's placement takes once flattened onto the screen.

#include <cmath>

#include "platform/math.h"

namespace lf::sdl {

struct Affine {
  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(float radians) {
    float s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
  }
  Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Determinant's sign tells a mirrored map.
  float determinant() const { return a * d - b * c; }
  bool axisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace lf::sdl

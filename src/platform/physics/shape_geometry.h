#pragma once
// Plane geometry the colliders need before shapes reach the physics engine:
// a collider's outline in its object's space, the 2D affine map of an object,
// and the split of any simple polygon into convex pieces the engine accepts.

#include <vector>

#include "platform/core/transform_math.h"
#include "platform/math.h"

namespace lf {

// A collider's outline: a circle, or a closed polygon (any winding).
struct LocalShape {
  enum class Kind { Circle, Polygon } kind = Kind::Polygon;
  Vector2 center;
  float radius = 0;
  std::vector<Vector2> points;
};

// x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 fromMatrix(const Matrix4& m);
  Vector2 apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vector2 applyLinear(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  // Lengths of the images of the unit x and y vectors.
  float scaleX() const;
  float scaleY() const;
  // Direction of the image of the x axis, radians.
  float angle() const;
};

// Twice the signed area (positive when counter-clockwise).
float signedArea2(const std::vector<Vector2>& polygon);

// Convex pieces of a simple polygon, each counter-clockwise with at most
// `maxVertices` corners and no corner closer than `weld` to another. Repeated
// and collinear corners are dropped; pieces too thin to matter are left out,
// so a degenerate outline gives no pieces at all.
std::vector<std::vector<Vector2>> convexPieces(std::vector<Vector2> polygon, int maxVertices,
                                               float weld);

}  // namespace lf

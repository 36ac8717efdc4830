/*
 * Turns a collider outline into convex polygons of limited corner count, and reduces a 4x4 matrix
 * to its 2D affine part. The outline is first cleaned and wound counter-clockwise, since the
 * convexity test and ear clipping read the sign of a cross product as a left or right turn. A
 * convex outline is then cut into fans, another into triangles, with its convex hull as the
 * fallback. The resulting pieces are cleaned again and thin ones dropped.
 */
#include "platform/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace lf {

Affine2 Affine2::fromMatrix(const Matrix4& m) {
  return {m.at(0, 0), m.at(0, 1), m.at(1, 0), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
}

float Affine2::scaleX() const { return std::hypot(a, c); }
float Affine2::scaleY() const { return std::hypot(b, d); }
// Taken from the x axis alone, so mirroring in x shows as a half turn: a = -1, c = 0 gives pi.
float Affine2::angle() const { return std::atan2(c, a); }

namespace {

float cross(Vector2 o, Vector2 p, Vector2 q) {
  return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

float distance2(Vector2 p, Vector2 q) {
  float dx = p.x - q.x, dy = p.y - q.y;
  return dx * dx + dy * dy;
}

// Drops corners that repeat their neighbour or lie on the line through
// their neighbours, until none is left to drop.
void simplify(std::vector<Vector2>& poly, float weld) {
  bool changed = true;
  while (changed && poly.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < poly.size() && poly.size() >= 3; ++i) {
      std::size_t n = poly.size();
      Vector2 prev = poly[(i + n - 1) % n], at = poly[i], next = poly[(i + 1) % n];
      // With weld 0.01, prev (0, 0), next (2, 0) and at (1, 0.004), the cross product is -0.008;
      // over span 2 that is 0.004 from the line, within the 0.005 allowed, so the corner goes.
      float span = std::sqrt(distance2(prev, next));
      bool repeated = distance2(prev, at) <= weld * weld;
      // Distance of `at` from the line prev-next, against the weld distance.
      bool collinear = span > 0 && std::fabs(cross(prev, at, next)) / span <= weld * 0.5f;
      if (repeated || collinear) {
        poly.erase(poly.begin() + long(i));
        changed = true;
        // Looks at this index again, as the next corner has moved into it; at 0 the unsigned wrap
        // is undone by ++i.
        --i;
      }
    }
  }
  if (poly.size() < 3) poly.clear();
}

bool isConvex(const std::vector<Vector2>& ccw) {
  std::size_t n = ccw.size();
  for (std::size_t i = 0; i < n; ++i)
    if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
  return true;
}

bool insideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Triangles of a counter-clockwise simple polygon; empty when the outline
// crosses itself and no ear can be found.
std::vector<std::vector<Vector2>> earClip(std::vector<Vector2> poly) {
  std::vector<std::vector<Vector2>> out;
  while (poly.size() > 3) {
    std::size_t n = poly.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      Vector2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
      if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        // Corners on the triangle's edge count as inside and block the ear too.
        if (insideTriangle(poly[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      poly.erase(poly.begin() + long(i));
      clipped = true;
      break;
    }
    // Gives up the triangles cut so far, so the caller gets a full split or nothing and can take
    // the hull.
    if (!clipped) return {};
  }
  if (poly.size() == 3) out.push_back(poly);
  return out;
}

std::vector<Vector2> convexHull(std::vector<Vector2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vector2 p, Vector2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  if (pts.size() < 3) return {};
  std::vector<Vector2> hull(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back builds the upper chain; t keeps it from popping the lower one. It ends on the
  // first point again, hence the resize to k - 1.
  for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  return hull;
}

// Splits a convex counter-clockwise polygon into fans of at most maxVertices.
void splitConvex(const std::vector<Vector2>& ccw, int maxVertices, std::vector<std::vector<Vector2>>& out) {
  if (int(ccw.size()) <= maxVertices) {
    out.push_back(ccw);
    return;
  }
  std::size_t start = 1;
  while (start + 1 < ccw.size()) {
    std::vector<Vector2> piece{ccw[0]};
    // Ten corners with a limit of 8 give 0 to 7, then 0, 7, 8, 9: neighbouring pieces share a
    // diagonal.
    std::size_t end = std::min(ccw.size() - 1, start + std::size_t(maxVertices) - 2);
    for (std::size_t i = start; i <= end; ++i) piece.push_back(ccw[i]);
    out.push_back(std::move(piece));
    start = end;
  }
}

}  // namespace

float signedArea2(const std::vector<Vector2>& polygon) {
  float sum = 0;
  std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 p = polygon[i], q = polygon[(i + 1) % n];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

std::vector<std::vector<Vector2>> convexPieces(std::vector<Vector2> polygon, int maxVertices, float weld) {
  std::vector<std::vector<Vector2>> out;
  // Below 3 the fan loop in splitConvex would never move forward.
  if (maxVertices < 3) return out;
  simplify(polygon, weld);
  if (polygon.size() < 3) return out;
  if (signedArea2(polygon) < 0) std::reverse(polygon.begin(), polygon.end());

  std::vector<std::vector<Vector2>> pieces;
  if (isConvex(polygon)) {
    splitConvex(polygon, maxVertices, pieces);
  } else {
    pieces = earClip(polygon);
    if (pieces.empty()) splitConvex(convexHull(polygon), maxVertices, pieces);
  }
  for (auto& piece : pieces) {
    simplify(piece, weld);
    if (piece.size() < 3) continue;
    // Thinner than the weld distance everywhere: nothing a query could hit.
    float longest = 0;
    for (std::size_t i = 0; i < piece.size(); ++i)
      longest = std::max(longest, distance2(piece[i], piece[(i + 1) % piece.size()]));
    // A triangle of base 1 and height 0.018 has area 0.009, under weld 0.01 times its longest side
    // 1, and is dropped.
    if (signedArea2(piece) * 0.5f <= weld * std::sqrt(longest)) continue;
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace lf

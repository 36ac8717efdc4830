/*
 * Turns lists of points into cairo curves and gives the body measurements that garments are fitted
 * to. A garment usually samples the width functions at several heights to list its left side,
 * completes the list with mirrored() and passes it to smoothPath(). The measurements come from
 * short tables of heights and values, blended by throughKnots(), while the arm follows two
 * straight lines.
 */
#include "clothes/kit/geometry.h"

#include <algorithm>
#include <cmath>

namespace artgen::clothes {
namespace a = anatomy;

// Each segment from p1 to p2 takes its direction from the points on either side: with x values 0,
// 60 and 120, the first handle lands at 60 + 120 / 6 = 80. Fewer than two points add nothing. The
// existing path is kept, so several outlines can be combined before painting.
void smoothPath(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
  const size_t n = p.size();
  if (n < 2) return;
  auto at = [&](long i) -> const Pt& {
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // index -1 of 5 points becomes 4.
    if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
    return p[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
  };
  cairo_move_to(cr, p[0].x, p[0].y);
  const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  constexpr double k = 1.0 / 6.0;  // Catmull-Rom tension as Bezier handles
  for (long i = 0; i < segments; ++i) {
    const Pt& p0 = at(i - 1);
    const Pt& p1 = at(i);
    const Pt& p2 = at(i + 1);
    const Pt& p3 = at(i + 2);
    double c1x = p1.x + (p2.x - p0.x) * k, c1y = p1.y + (p2.y - p0.y) * k;
    double c2x = p2.x - (p3.x - p1.x) * k, c2y = p2.y - (p3.y - p1.y) * k;
    // A handle placed on its own point removes the bend there; two corners in a row give a
    // straight edge.
    if (p1.corner || (!closed && i == 0)) c1x = p1.x, c1y = p1.y;
    if (p2.corner || (!closed && i == segments - 1)) c2x = p2.x, c2y = p2.y;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

std::vector<Pt> mirrorAll(const std::vector<Pt>& points) {
  std::vector<Pt> out;
  out.reserve(points.size());
  for (const Pt& q : points) out.push_back({a::mirrorX(q.x), q.y, q.corner});
  return out;
}

std::vector<Pt> mirrored(const std::vector<Pt>& left) {
  std::vector<Pt> out = left;
  // Walk back up the right side, skipping the two centre-line ends.
  for (size_t i = left.size() - 1; i-- > 1;) out.push_back({a::mirrorX(left[i].x), left[i].y, left[i].corner});
  return out;
}

namespace {
// Piecewise smooth interpolation through (y, value) knots.
double throughKnots(const std::vector<std::pair<double, double>>& knots, double y) {
  if (y <= knots.front().first) return knots.front().second;
  for (size_t i = 1; i < knots.size(); ++i) {
    if (y <= knots[i].first) {
      const double t = (y - knots[i - 1].first) / (knots[i].first - knots[i - 1].first);
      const double s = t * t * (3 - 2 * t);
      return lerp(knots[i - 1].second, knots[i].second, s);
    }
  }
  return knots.back().second;
}
}  // namespace

double torsoHalfWidth(double y) {
  static const std::vector<std::pair<double, double>> knots{
      {a::kNeckBottomY, a::kNeckHalfWidth + 6},
      {a::kShoulderY + 8, a::kCenterX - a::kShoulderLeft.x},
      {a::kChestY, a::kChestHalfWidth},
      {a::kWaistY, a::kWaistHalfWidth},
      {a::kHipY, a::kHipHalfWidth},
      {a::kCrotchY, a::kHipHalfWidth + 2}};
  return throughKnots(knots, y);
}

double legCentreX(double y) {
  static const std::vector<std::pair<double, double>> knots{
      {a::kThighLeft.y, a::kThighLeft.x}, {a::kKneeLeft.y, a::kKneeLeft.x},
      {a::kCalfLeft.y, a::kCalfLeft.x},   {a::kAnkleLeft.y, a::kAnkleLeft.x},
      {a::kFootLeft.y, a::kFootLeft.x}};
  return throughKnots(knots, y);
}

double legHalfWidth(double y) {
  static const std::vector<std::pair<double, double>> knots{
      {a::kThighLeft.y, a::kThighHalfWidth}, {a::kKneeLeft.y, a::kKneeHalfWidth},
      {a::kCalfLeft.y, a::kCalfHalfWidth},   {a::kAnkleLeft.y, a::kAnkleHalfWidth},
      {a::kFootLeft.y - 10, a::kFootHalfWidth}};
  return throughKnots(knots, y);
}

// Unlike the width functions this does not stop at the ends: a height above the shoulder or below
// the wrist carries on along the same straight line.
Pt armPoint(double y) {
  if (y <= a::kElbowLeft.y) {
    const double t = (y - a::kShoulderLeft.y) / (a::kElbowLeft.y - a::kShoulderLeft.y);
    return {lerp(a::kShoulderLeft.x, a::kElbowLeft.x, t), y};
  }
  const double t = (y - a::kElbowLeft.y) / (a::kWristLeft.y - a::kElbowLeft.y);
  return {lerp(a::kElbowLeft.x, a::kWristLeft.x, t), y};
}

}  // namespace artgen::clothes

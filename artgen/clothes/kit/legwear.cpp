/*
 * Builds trousers and socks from the left leg's measurements, widened by the ease, flare and puff
 * of the cut. trouserOuterX() and trouserInnerX() give the two edges at any height; trouserPath()
 * walks down one and up the other, then mirrors the result into a single piece. The cuffs use the
 * same edge functions so that they meet the hem. A sock is traced the same way, but only for the
 * left leg, with addSockFoot() supplying the part below the ankle.
 */
#include "clothes/kit/legwear.h"

#include <algorithm>
#include <cmath>

namespace artgen::clothes {
namespace a = anatomy;

namespace {
constexpr double kCx = a::kCenterX;

// Runs from 0 at the top of the thigh to 1 at the hem. The lower limit of 1.0 avoids a zero or
// negative divisor when the hem is at or above the thigh top.
double legT(const TrouserCut& c, double y) {
  return std::clamp((y - a::kThighTopY) / std::max(1.0, c.hemY - a::kThighTopY), 0.0, 1.0);
}

// Flare grows with the square of the distance, so a flare of 40 adds 10 halfway down and 40 at the
// hem. Puff peaks halfway, where 20 adds 18, and fades to nothing at both ends.
double swell(const TrouserCut& c, double y) {
  const double t = legT(c, y);
  return c.flare * t * t + c.puff * std::sin(t * 3.14159265358979) * 0.9;
}
}  // namespace

// Above the hip the edge follows the torso; from there to the thigh it holds the hip width, and
// below that it follows the leg.
double trouserOuterX(const TrouserCut& c, double y) {
  if (y < a::kHipY) return kCx - torsoHalfWidth(y) - c.ease * 0.6;
  if (y < a::kThighLeft.y) return kCx - torsoHalfWidth(a::kHipY) - c.ease - swell(c, y) * 0.6;
  return legCentreX(y) - legHalfWidth(y) - c.ease - swell(c, y);
}

double trouserInnerX(const TrouserCut& c, double y) {
  // The legs part a little more towards the hem so they never read as one block.
  const double gap = 3 + std::max(0.0, y - a::kCrotchY) * 0.03;
  // The minimum keeps the left leg on its own side of the centre line however loose the cut is.
  // Ease and swell count for less here than outside, so extra width goes mostly outwards.
  return std::min(kCx - gap, legCentreX(y) + legHalfWidth(y) + c.ease * 0.7 + swell(c, y) * 0.45);
}

void trouserPath(cairo_t* cr, const TrouserCut& c) {
  // The list has to start and end on the centre line, because mirrored() does not repeat those two
  // points.
  std::vector<Pt> left{{kCx, c.topY}, corner(trouserOuterX(c, c.topY), c.topY)};
  for (double y = c.topY + 50; y < c.hemY - 25; y += 50) left.push_back({trouserOuterX(c, y), y});
  const double hemPull = c.puff > 0 ? c.puff * 0.8 : 0;  // bloomers gather at the hem
  left.push_back(corner(trouserOuterX(c, c.hemY) + hemPull, c.hemY));
  left.push_back({lerp(trouserOuterX(c, c.hemY), trouserInnerX(c, c.hemY), 0.5), c.hemY + 8});
  left.push_back(corner(trouserInnerX(c, c.hemY) - hemPull * 0.5, c.hemY + 2));
  // Very short cuts raise the crotch to 20 above the hem, so the inner edge keeps some height.
  const double crotch = std::min(a::kCrotchY + 10, c.hemY - 20);
  for (double y = c.hemY - 50; y > crotch + 30; y -= 50) left.push_back({trouserInnerX(c, y), y});
  left.push_back({kCx - 6, crotch + 4});
  left.push_back(corner(kCx, crotch));
  smoothPath(cr, mirrored(left));
}

void drawTrousers(cairo_t* cr, const TrouserCut& c, const Fabric& f) {
  piece(cr, [&](cairo_t* k) { trouserPath(k, c); }, f, 16);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx, c.topY + 30);
  cairo_line_to(cr, kCx, std::min(a::kCrotchY, c.hemY - 20));
  crease(cr, f.base, 4);
  // Knee folds on longer legs.
  if (c.hemY > a::kKneeLeft.y + 40) {
    bothSides(cr, [&] {
      cairo_new_path(cr);
      const double x = legCentreX(a::kKneeLeft.y);
      cairo_move_to(cr, x - 16, a::kKneeLeft.y - 6);
      cairo_curve_to(cr, x - 6, a::kKneeLeft.y + 4, x + 6, a::kKneeLeft.y + 4, x + 16, a::kKneeLeft.y - 6);
      crease(cr, f.base, 3.5);
    });
  }
}

void drawTrouserCuffs(cairo_t* cr, const TrouserCut& c, double h, Rgb col) {
  bothSides(cr, [&] {
    // The 0.8 must match hemPull in trouserPath(), or the cuffs of a gathered leg would miss its
    // outer hem corner.
    const double x0 = trouserOuterX(c, c.hemY) + (c.puff > 0 ? c.puff * 0.8 : 0) - 2;
    const double x1 = trouserInnerX(c, c.hemY) + 2;
    flat(cr, [&](cairo_t* k) {
      smoothPath(k, {corner(x0, c.hemY - h), {lerp(x0, x1, 0.5), c.hemY - h + 6}, corner(x1, c.hemY - h + 2),
                     corner(x1, c.hemY + 4), {lerp(x0, x1, 0.5), c.hemY + 10}, corner(x0, c.hemY + 2)});
    }, col);
  });
}

// These are absolute positions for the left foot, apart from the ankle height, so they must be
// changed by hand if the foot moves. An ease of 10 shifts the outer side by 10, the inner side by
// 6 and the sole by 3.
void addSockFoot(std::vector<Pt>& p, double e) {
  const double ankle = a::kAnkleLeft.y;
  p.insert(p.end(), {{432 - e, ankle},
                     {404 - e, 1364},
                     {404 - e, 1396},
                     {446, 1400 + e * 0.3},
                     {490 + e * 0.6, 1394},
                     {490 + e * 0.6, 1362},
                     {482 + e * 0.6, ankle}});
}

void sockPath(cairo_t* cr, double topY, double e) {
  std::vector<Pt> p;
  const double ankle = a::kAnkleLeft.y;
  p.push_back(corner(legCentreX(topY) - legHalfWidth(topY) - e, topY));
  for (double y = topY + 50; y < ankle - 20; y += 50) p.push_back({legCentreX(y) - legHalfWidth(y) - e, y});
  addSockFoot(p, e);
  // Both loops stop short of the ankle because addSockFoot() has already placed its points there.
  // The two corners at topY are joined by a straight edge when the path closes.
  for (double y = ankle - 50; y > topY + 20; y -= 50)
    p.push_back({std::min(kCx - 3, legCentreX(y) + legHalfWidth(y) + e * 0.7), y});
  p.push_back(corner(std::min(kCx - 3, legCentreX(topY) + legHalfWidth(topY) + e * 0.7), topY));
  smoothPath(cr, p);
}

}  // namespace artgen::clothes

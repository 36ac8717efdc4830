/*
 * Draws the lower half of a garment from a SkirtCut with cairo. skirtHalfAt turns the shape and
 * its widths into a half width for a given height; skirtPath samples it down the left side and
 * mirrors the points about kCx. drawSkirt paints a piece from that outline, or stacks separate
 * tiers, and then lays creases and trims over it, so the order of calls decides what covers what.
 */
#include "clothes/kit/skirt.h"

#include <algorithm>
#include <cmath>

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;

double topHalf(const SkirtCut& c) { return torsoHalfWidth(c.topY) + 6; }
}  // namespace

double skirtHalfAt(const SkirtCut& c, double y) {
  const double top = topHalf(c);
  // The hip is kept at least as wide as the top, so the side never slopes inwards on its way down
  // to kHipY. The divisions below need topY above kHipY and hemY beneath it.
  const double hip = std::max(a::kHipHalfWidth + 10, top);
  if (y <= a::kHipY) return lerp(top, hip, std::clamp((y - c.topY) / (a::kHipY - c.topY), 0.0, 1.0));
  const double t = std::clamp((y - a::kHipY) / (c.hemY - a::kHipY), 0.0, 1.0);
  switch (c.shape) {
    case Skirt::Pencil: case Skirt::Straight: return lerp(hip, c.hemHalf, t);
    // Narrows by 10 over the first 60%, then flares slowly at first: at t = 0.8 the power gives
    // 0.5^1.6, about 0.33, a third of the flare.
    case Skirt::Mermaid: return t < 0.6 ? lerp(hip, hip - 10, t / 0.6) : lerp(hip - 10, c.hemHalf, std::pow((t - 0.6) / 0.4, 1.6));
    // The square root puts the fullness high up: a quarter of the way down, half of the widening
    // is already done.
    case Skirt::Ballgown: case Skirt::Tutu: case Skirt::Circle: return lerp(hip, c.hemHalf, std::sqrt(t));
    // The factor peaks near 1.24 at t = 0.71 and returns to 1 at the hem, so with a hem wider than
    // the hip the side swells past hemHalf and tucks back in.
    case Skirt::Bubble: return lerp(hip, c.hemHalf, std::sin(t * 2.2) / std::sin(2.2));
    default: return lerp(hip, c.hemHalf, t);
  }
}

void skirtPath(cairo_t* cr, const SkirtCut& c) {
  std::vector<Pt> left{{kCx, c.topY}, corner(kCx - topHalf(c), c.topY)};
  // Sampling stops 30 short of the hem so that no side point crowds the hem points added next.
  for (double y = std::max(c.topY + 40, a::kHipY - 20); y < c.hemY - 30; y += 50) left.push_back({kCx - skirtHalfAt(c, y), y});
  if (c.shape == Skirt::Bubble) {
    left.push_back({kCx - c.hemHalf - 6, c.hemY - 40});
    left.push_back({kCx - c.hemHalf + 20, c.hemY});
  } else {
    left.push_back(corner(kCx - c.hemHalf, c.hemY));
  }
  left.push_back({kCx - c.hemHalf * 0.5, c.hemY + 12});
  left.push_back({kCx, c.hemY + 16});
  smoothPath(cr, mirrored(left));
}

namespace {

// Draws count - 1 creases, spread evenly by u: a count of 4 gives u = -0.5, 0 and 0.5. The factors
// 0.8 and 0.92 keep them inside the outline, and the lower ends rise towards the sides as the hem
// does.
void folds(cairo_t* cr, const SkirtCut& c, Rgb base, int count, double fromT) {
  for (int i = 1; i < count; ++i) {
    const double u = -1 + 2.0 * i / count;
    const double y0 = lerp(c.topY, c.hemY, fromT);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + u * skirtHalfAt(c, y0) * 0.8, y0);
    cairo_line_to(cr, kCx + u * c.hemHalf * 0.92, c.hemY + 10 - std::abs(u) * 6);
    crease(cr, base, 3.5);
  }
}

void tier(cairo_t* cr, double y, double bottom, double topHalf, double half, const Fabric& f) {
  // One ruffled tier gathered at y, flaring out to a scalloped edge at `bottom`.
  piece(cr, [&](cairo_t* k) {
    std::vector<Pt> left{{kCx, y}, corner(kCx - topHalf, y), corner(kCx - half, bottom)};
    const int scallops = 7;
    for (int i = 1; i < 2 * scallops; ++i) {
      const double x = kCx - half + i * half / (2.0 * scallops);
      left.push_back({x, bottom + ((i % 2) ? 14 : 2)});
    }
    cairo_new_path(k);
    smoothPath(k, left, false);
    // The mirrored points are walked backwards so the outline carries on from the hem's centre up
    // to the waist.
    std::vector<Pt> right = mirrorAll(left);
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(k, it->x, it->y);
    cairo_close_path(k);
  }, f, 14);
}

}  // namespace

void drawSkirt(cairo_t* cr, const SkirtCut& c, const Fabric& f, Rgb second) {
  auto shape = [&](cairo_t* k) { skirtPath(k, c); };
  switch (c.shape) {
    case Skirt::Tutu: {
      // Layers of tulle under a lighter top layer.
      Fabric under = plain(s::withAlpha(s::lighter(f.base, 0.3), 0.95));
      // The under layer is wider and longer and is painted first, so its rim shows around the top
      // layer.
      SkirtCut big = c;
      big.hemHalf += 26;
      big.hemY += 14;
      piece(cr, [&](cairo_t* k) { skirtPath(k, big); }, under, 10);
      piece(cr, shape, f, 16);
      s::frill(cr, kCx - c.hemHalf + 6, kCx + c.hemHalf - 6, c.hemY - 8, 26, s::lighter(f.base, 0.45));
      for (int i = 0; i < 8; ++i) s::twinkle(cr, kCx - c.hemHalf * 0.7 + i * c.hemHalf * 0.2, c.topY + 90 + (i % 3) * 40, 8, s::kWhite);
      break;
    }
    case Skirt::Pleated: {
      piece(cr, shape, f, 16);
      folds(cr, c, f.base, 8, 0.05);
      break;
    }
    case Skirt::Tiered: {
      // Three tiers, each a little wider, the lower ones drawn first.
      const double span = c.hemY - c.topY;
      const double y1 = c.topY + span * 0.36, y2 = c.topY + span * 0.68;
      const double top = skirtHalfAt(c, c.topY);
      const double h1 = lerp(top + 20, c.hemHalf, 0.45), h2 = lerp(top + 20, c.hemHalf, 0.75);
      Fabric alt = f;
      alt.base = second;
      // Each upper tier is painted later and hides the gathered top of the one below, which starts
      // 14 higher for that overlap.
      tier(cr, y2 - 14, c.hemY, h2 - 10, c.hemHalf, f);
      tier(cr, y1 - 14, y2, h1 - 10, h2, alt);
      tier(cr, c.topY, y1, top, h1, f);
      break;
    }
    case Skirt::Ballgown: {
      piece(cr, shape, f, 24);
      folds(cr, c, f.base, 6, 0.25);
      // Swags gathered with little bows.
      for (int i = -1; i <= 1; i += 2) {
        cairo_new_path(cr);
        const double x0 = kCx + i * c.hemHalf * 0.12, y0 = c.topY + 150;
        // The swag ends 30 inside the skirt's side at that height; the bow painted afterwards
        // covers this end.
        const double x1 = kCx + i * (skirtHalfAt(c, y0 - 10) - 30);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + i * 40, y0 + 80, x1 - i * 40, y0 + 80, x1, y0 - 10);
        crease(cr, f.base, 5);
        s::bow(cr, x1, y0 - 10, 46, second);
      }
      break;
    }
    case Skirt::Circle: case Skirt::ALine: case Skirt::Bubble: case Skirt::Mermaid: {
      piece(cr, shape, f, 18);
      folds(cr, c, f.base, c.shape == Skirt::Circle ? 6 : 4, 0.45);
      break;
    }
    case Skirt::Pencil: case Skirt::Straight: {
      piece(cr, shape, f, 14);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + c.hemHalf * 0.55, c.hemY + 10);
      cairo_line_to(cr, kCx + c.hemHalf * 0.5, c.hemY - (c.hemY - c.topY) * 0.3);
      crease(cr, f.base, 4);
      break;
    }
    case Skirt::Wrap: {
      piece(cr, shape, f, 16);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + topHalf(c) - 6, c.topY + 4);
      cairo_curve_to(cr, kCx + 20, c.topY + 120, kCx - c.hemHalf * 0.3, c.hemY - 40, kCx - c.hemHalf * 0.35, c.hemY + 12);
      s::setOutline(cr, s::kThinLineWidth + 1);
      cairo_stroke(cr);
      break;
    }
  }
}

void drawWaistband(cairo_t* cr, const SkirtCut& c, double h, Rgb col) {
  // Both widths come from skirtHalfAt, so the band follows the skirt's slope, and the extra 2 a
  // side lets it cover the skirt's edge.
  const double w0 = skirtHalfAt(c, c.topY) + 2, w1 = skirtHalfAt(c, c.topY + h) + 2;
  flat(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(kCx - w0, c.topY - 2), {kCx, c.topY + 2}, corner(kCx + w0, c.topY - 2), corner(kCx + w1, c.topY + h),
                   {kCx, c.topY + h + 5}, corner(kCx - w1, c.topY + h)});
  }, col);
}

}  // namespace artgen::clothes

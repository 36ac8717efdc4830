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
  const double hip = std::max(a::kHipHalfWidth + 10, top);
  if (y <= a::kHipY) return lerp(top, hip, std::clamp((y - c.topY) / (a::kHipY - c.topY), 0.0, 1.0));
  const double t = std::clamp((y - a::kHipY) / (c.hemY - a::kHipY), 0.0, 1.0);
  switch (c.shape) {
    case Skirt::Pencil: case Skirt::Straight: return lerp(hip, c.hemHalf, t);
    case Skirt::Mermaid: return t < 0.6 ? lerp(hip, hip - 10, t / 0.6) : lerp(hip - 10, c.hemHalf, std::pow((t - 0.6) / 0.4, 1.6));
    case Skirt::Ballgown: case Skirt::Tutu: case Skirt::Circle: return lerp(hip, c.hemHalf, std::sqrt(t));
    case Skirt::Bubble: return lerp(hip, c.hemHalf, std::sin(t * 2.2) / std::sin(2.2));
    default: return lerp(hip, c.hemHalf, t);
  }
}

void skirtPath(cairo_t* cr, const SkirtCut& c) {
  std::vector<Pt> left{{kCx, c.topY}, corner(kCx - topHalf(c), c.topY)};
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

void tier(cairo_t* cr, const SkirtCut& c, double y, double half, const Fabric& f) {
  // One ruffled tier hanging from its gather line at y.
  const double h = (c.hemY - y);
  piece(cr, [&](cairo_t* k) {
    std::vector<Pt> left{{kCx, y}, corner(kCx - half * 0.82, y), corner(kCx - half, y + h)};
    const int scallops = 7;
    for (int i = 1; i < 2 * scallops; ++i) {
      const double x = kCx - half + i * half / scallops;
      left.push_back({x, y + h + ((i % 2) ? 14 : 2)});
    }
    cairo_new_path(k);
    smoothPath(k, left, false);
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
      const double span = c.hemY - c.topY;
      SkirtCut top = c;
      top.hemY = c.topY + span * 0.45;
      top.hemHalf = skirtHalfAt(c, top.hemY) * 0.9;
      Fabric alt = f;
      alt.base = second;
      tier(cr, c, c.topY + span * 0.62, c.hemHalf, f);
      tier(cr, c, c.topY + span * 0.32, skirtHalfAt(c, c.topY + span * 0.66) * 0.98, alt);
      tier(cr, c, c.topY, skirtHalfAt(c, c.topY + span * 0.34) * 0.98, f);
      break;
    }
    case Skirt::Ballgown: {
      piece(cr, shape, f, 24);
      folds(cr, c, f.base, 6, 0.25);
      // Swags gathered with little bows.
      for (int i = -1; i <= 1; i += 2) {
        cairo_new_path(cr);
        const double x0 = kCx + i * c.hemHalf * 0.15, y0 = c.topY + 150;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + i * 60, y0 + 90, x0 + i * 150, y0 + 90, kCx + i * c.hemHalf * 0.75, y0 - 10);
        crease(cr, f.base, 5);
        s::bow(cr, kCx + i * c.hemHalf * 0.75, y0 - 10, 50, second);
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
  const double w0 = skirtHalfAt(c, c.topY) + 2, w1 = skirtHalfAt(c, c.topY + h) + 2;
  flat(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(kCx - w0, c.topY - 2), {kCx, c.topY + 2}, corner(kCx + w0, c.topY - 2), corner(kCx + w1, c.topY + h),
                   {kCx, c.topY + h + 5}, corner(kCx - w1, c.topY + h)});
  }, col);
}

}  // namespace artgen::clothes

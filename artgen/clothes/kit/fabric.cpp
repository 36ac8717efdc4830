/*
 * Paints a cloth piece in layers, running its outline callback again for each one because cairo's
 * fill, clip and stroke use up the path. piece() lays down the base colour, hands over to
 * paintPrint() for the pattern, then adds shade and outline. paintPrint() measures the shape with
 * extentsOf() and covers that box with lines or motifs cut to the shape. A shape callback must
 * therefore give the same path on each call.
 */
#include "clothes/kit/fabric.h"

#include <cmath>

#include "clothes/kit/motifs.h"

namespace artgen::clothes {
namespace s = style;

// Measures the bare path without painting it and adds 20 units on each side: a path from x 100 to
// 200 gives x 80 and width 140. cairo_save does not cover the path, so it is cleared by hand and
// any path the caller was building is lost.
s::Area extentsOf(cairo_t* cr, const Shape& shape) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  cairo_restore(cr);
  return {x0 - 20, y0 - 20, x1 - x0 + 40, y1 - y0 + 40};
}

namespace {

// Places `motif` on a staggered grid inside `shape`.
template <typename F>
void scatter(cairo_t* cr, const Shape& shape, s::Area area, double spacing, F&& motif) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  int row = 0;
  // Rows sit 0.87 steps apart and odd ones shift by half a step, which leaves neighbours about
  // equally far from one another. The spacing must be above zero or the loops never advance.
  for (double y = area.y; y < area.y + area.h + spacing; y += spacing * 0.87, ++row) {
    const double shift = (row % 2) ? spacing / 2 : 0;
    int col = 0;
    for (double x = area.x - spacing + shift; x < area.x + area.w + spacing; x += spacing, ++col)
      motif(x, y, (row + col) % 2);
  }
  cairo_restore(cr);
}

void lines(cairo_t* cr, const Shape& shape, s::Area area, Rgb c, double width, double gap,
           double angle) {
  s::stripes(cr, shape, area, c, width, gap, angle);
}

}  // namespace

// Sizes are multiplied by the fabric's scale, except in Denim and Leather, whose line widths and
// gaps are fixed. A fabric made with printed() has the same ink twice, so a flower's centre then
// merges with its petals.
void paintPrint(cairo_t* cr, const Shape& shape, const Fabric& f) {
  const s::Area area = extentsOf(cr, shape);
  const double k = f.scale;
  switch (f.print) {
    case Print::Plain: break;
    case Print::Stripes: lines(cr, shape, area, f.ink, 16 * k, 18 * k, 0); break;
    case Print::Pinstripes: lines(cr, shape, area, f.ink, 5 * k, 26 * k, 90); break;
    case Print::Diagonal: lines(cr, shape, area, f.ink, 12 * k, 20 * k, 45); break;
    case Print::Dots: s::dots(cr, shape, area, f.ink, 7 * k, 34 * k); break;
    case Print::BigDots: s::dots(cr, shape, area, f.ink, 15 * k, 62 * k); break;
    case Print::Plaid: s::plaid(cr, shape, area, f.ink, f.ink2, 44 * k); break;
    case Print::Checks: s::checks(cr, shape, area, f.ink, 26 * k); break;
    case Print::Stars: s::stars(cr, shape, area, f.ink, 20 * k, 56 * k); break;
    case Print::Hearts: s::hearts(cr, shape, area, f.ink, 22 * k, 56 * k); break;
    case Print::Flowers:
      scatter(cr, shape, area, 62 * k, [&](double x, double y, int) {
        s::flower(cr, x, y, 13 * k, 5);
        s::setColor(cr, f.ink);
        cairo_fill(cr);
        s::ellipse(cr, x, y, 4 * k, 4 * k);
        s::setColor(cr, f.ink2);
        cairo_fill(cr);
      });
      break;
    case Print::Sakura:
      scatter(cr, shape, area, 70 * k, [&](double x, double y, int odd) {
        sakura(cr, x, y, (odd ? 12 : 16) * k, f.ink, f.ink2);
      });
      break;
    case Print::Bats:
      scatter(cr, shape, area, 74 * k, [&](double x, double y, int odd) {
        if (odd) bat(cr, x, y, 34 * k, f.ink); else s::twinkle(cr, x, y, 7 * k, f.ink2);
      });
      break;
    case Print::Crosses:
      scatter(cr, shape, area, 60 * k, [&](double x, double y, int odd) {
        if (odd) cross(cr, x, y, 22 * k, f.ink); else s::twinkle(cr, x, y, 6 * k, f.ink2);
      });
      break;
    case Print::Circuit:
      circuit(cr, shape, area, f.ink, f.ink2, 48 * k);
      break;
    case Print::Lightning:
      scatter(cr, shape, area, 70 * k, [&](double x, double y, int odd) {
        // The commas keep the star, its colour and its fill together as one statement under the
        // else.
        if (odd) bolt(cr, x, y, 26 * k, f.ink); else s::star(cr, x, y, 8 * k, 3.5 * k), s::setColor(cr, f.ink2), cairo_fill(cr);
      });
      break;
    case Print::Waves:
      scatter(cr, shape, area, 54 * k, [&](double x, double y, int) {
        cairo_arc(cr, x, y, 16 * k, M_PI, 2 * M_PI);
        cairo_arc(cr, x, y, 8 * k, M_PI, 2 * M_PI);
        s::detailLine(cr, f.ink, 4 * k);
      });
      break;
    case Print::Denim:
      lines(cr, shape, area, s::withAlpha(f.ink, 0.18), 3, 9, 60);
      break;
    case Print::Leather:
      // A few long glints, like light running over leather.
      lines(cr, shape, area, s::withAlpha(s::kWhite, 0.10), 10, 70, 75);
      break;
    case Print::Fishnet:
      lines(cr, shape, area, f.ink, 3.5, 22 * k, 45);
      lines(cr, shape, area, f.ink, 3.5, 22 * k, -45);
      break;
    case Print::Count: break;
  }
}

// The outline comes last so that it covers the cut edges of the pattern and the shade. The default
// shadeOffset of 20 gives offsets of 20 and 12.
void piece(cairo_t* cr, const Shape& shape, const Fabric& f, double shadeOffset) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  s::setColor(cr, f.base);
  cairo_fill(cr);
  paintPrint(cr, shape, f);
  // Light from the top left: the shade band sits on the bottom-right edges.
  s::celShade(cr, shape, s::withAlpha(s::darker(f.base, 0.32), 0.55), shadeOffset, shadeOffset * 0.6);
  cairo_new_path(cr);
  shape(cr);
  s::setOutline(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void flat(cairo_t* cr, const Shape& shape, Rgb c) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  s::setColor(cr, c);
  cairo_fill(cr);
  s::celShade(cr, shape, s::withAlpha(s::darker(c, 0.3), 0.5), 8, 5);
  cairo_new_path(cr);
  shape(cr);
  s::setOutline(cr, s::kThinLineWidth + 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Strokes the path the caller has already built, so new garments must add their line to the
// context first.
void crease(cairo_t* cr, Rgb c, double width) { s::detailLine(cr, s::withAlpha(s::darker(c, 0.45), 0.75), width); }

}  // namespace artgen::clothes

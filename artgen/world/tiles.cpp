/*
 * Paints button and card shapes whose margins, line widths and shadows are derived from the
 * requested size. The shapes are built back to front: soft shadow, outlined gradient body, then
 * translucent highlights. roundButton finishes by drawing a glyph through placeGlyph, while card
 * and pill draw no content of their own.
 */
#include "world/tiles.h"

#include "world/glyphs.h"

namespace artgen::world {

void placeGlyph(cairo_t* cr, std::string_view name, double cx, double cy, double size) {
  cairo_save(cr);
  // Glyphs live in a 100-unit square, so starting at the top left corner and scaling by size / 100
  // brings its centre (50, 50) to (cx, cy).
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / 100, size / 100);
  glyph(name)(cr);
  cairo_restore(cr);
}

void roundButton(cairo_t* cr, double size, Rgb color, std::string_view name) {
  double c = size / 2, r = size * 0.42, line = outlineFor(size);
  softShadow(cr, [&] { circlePath(cr, c, c + size * 0.04, r); }, 0, size * 0.03, size * 0.03);
  circlePath(cr, c, c, r);
  gradientOutline(cr, lighter(color, 0.25), darker(color, 0.06), c - r, c + r, line);
  // Inner rim and gloss.
  circlePath(cr, c, c, r - line * 1.4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, line * 0.6);
  cairo_stroke(cr);
  ellipsePath(cr, c - r * 0.25, c - r * 0.55, r * 0.42, r * 0.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
  // An empty name skips the glyph lookup and leaves a plain button.
  if (!name.empty()) placeGlyph(cr, name, c, c + size * 0.01, size * 0.56);
}

void card(cairo_t* cr, double w, double h, Rgb fill, Rgb rim, double radius) {
  double m = w * 0.06, line = outlineFor(std::min(w, h) * 0.8);
  softShadow(cr, [&] { roundedRect(cr, m, m + h * 0.02, w - 2 * m, h - 2 * m, radius); }, 0,
             h * 0.02, w * 0.03);
  roundedRect(cr, m, m, w - 2 * m, h - 2 * m, radius);
  gradientOutline(cr, lighter(fill, 0.4), fill, m, h - m, line);
  roundedRect(cr, m + line * 1.6, m + line * 1.6, w - 2 * m - line * 3.2, h - 2 * m - line * 3.2,
              radius * 0.8);
  setColor(cr, rim, 0.9);
  cairo_set_line_width(cr, line * 0.9);
  cairo_stroke(cr);
  glossBox(cr, m, m, w - 2 * m, h - 2 * m, radius, 0.35);
}

void pill(cairo_t* cr, double w, double h, Rgb color) {
  double m = h * 0.08, r = (h - 2 * m) / 2, line = outlineFor(h);
  softShadow(cr, [&] { roundedRect(cr, m, m + h * 0.04, w - 2 * m, h - 2 * m, r); }, 0, h * 0.03,
             h * 0.04);
  roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  gradientOutline(cr, lighter(color, 0.25), darker(color, 0.05), m, h - m, line);
  // The highlight is inset by r / 2 at both ends: for 420 x 150 it runs from x 43.5 to 376.5.
  roundedRect(cr, m + r * 0.5, m + line, w - 2 * m - r, (h - 2 * m) * 0.38, r * 0.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_fill(cr);
}

}  // namespace artgen::world

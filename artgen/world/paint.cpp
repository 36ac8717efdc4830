/*
 * Turns shape parameters into cairo paths and paints them with the shared colours, outline, shadow
 * and shine. The path functions append to the context's current path, and the painting functions
 * then use that path up, so a path must be built before each paint call. Several paths may be
 * appended before one paint call to colour them as a single shape. Source, line width, join and
 * cap live in the context and stay changed after most calls; softShadow and glossBox put them
 * back.
 */
#include "world/paint.h"

#include <algorithm>
#include <cmath>

#include "core/style.h"

namespace artgen::world {

// Linear blend with no clamping: t = 0 gives a, t = 1 gives b, and a t outside 0..1 leaves the
// colour range.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Rgb outlineColor() { return {style::kOutline.r, style::kOutline.g, style::kOutline.b}; }

// 4.5% of the size with a floor of 2 units: size 80 gives 3.6, while 44 would give 1.98 and is
// raised to 2.
double outlineFor(double size) { return std::max(2.0, size * 0.045); }

// Rounded boxes, ellipses and stars are drawn by the shapes of core/style,
// which the character and clothing art use too.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  style::roundedRect(cr, x, y, w, h, r);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  // Without a new sub-path, cairo_arc would draw a line from the current point to the start of the
  // circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  style::ellipse(cr, cx, cy, rx, ry);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  style::star(cr, cx, cy, outer, inner, points, rotation);
}

void polygonPath(cairo_t* cr, std::initializer_list<double> xy) {
  cairo_new_sub_path(cr);
  auto it = xy.begin();
  // The first pair is read unconditionally, so the list needs at least two values. The loop below
  // ignores an unpaired last value.
  cairo_move_to(cr, it[0], it[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  // s is the heart's width; the point sits at cy + 0.45 s.
  cairo_new_sub_path(cr);
  // Runs from the lower point up the left side, over the left lobe to the notch at cy - 0.22 s,
  // then mirrors back. With cy = 33 and s = 44 the point is at 52.8 and the notch at 23.32.
  cairo_move_to(cr, cx, cy + 0.45 * s);
  cairo_curve_to(cr, cx - 0.15 * s, cy + 0.3 * s, cx - 0.5 * s, cy + 0.1 * s, cx - 0.5 * s, cy - 0.12 * s);
  cairo_curve_to(cr, cx - 0.5 * s, cy - 0.38 * s, cx - 0.12 * s, cy - 0.45 * s, cx, cy - 0.22 * s);
  cairo_curve_to(cr, cx + 0.12 * s, cy - 0.45 * s, cx + 0.5 * s, cy - 0.38 * s, cx + 0.5 * s, cy - 0.12 * s);
  cairo_curve_to(cr, cx + 0.5 * s, cy + 0.1 * s, cx + 0.15 * s, cy + 0.3 * s, cx, cy + 0.45 * s);
  cairo_close_path(cr);
}

void twinklePath(cairo_t* cr, double cx, double cy, double s) {
  // Control points this close to the centre pull the four sides inwards, leaving thin tips at
  // distance s.
  double k = 0.18 * s;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + k * 0.3, cy - k, cx + k, cy - k * 0.3, cx + s, cy);
  cairo_curve_to(cr, cx + k, cy + k * 0.3, cx + k * 0.3, cy + k, cx, cy + s);
  cairo_curve_to(cr, cx - k * 0.3, cy + k, cx - k, cy + k * 0.3, cx - s, cy);
  cairo_curve_to(cr, cx - k, cy - k * 0.3, cx - k * 0.3, cy - k, cx, cy - s);
  cairo_close_path(cr);
}

void strokeOutline(cairo_t* cr, double width) {
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void fillOutline(cairo_t* cr, Rgb fill, double width, double alpha) {
  setColor(cr, fill, alpha);
  cairo_fill_preserve(cr);
  strokeOutline(cr, width);
}

void fillOnly(cairo_t* cr, Rgb fill, double alpha) {
  setColor(cr, fill, alpha);
  cairo_fill(cr);
}

void dashedStroke(cairo_t* cr, Rgb c, double width, double on, double off, double alpha) {
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  const double dash[] = {on, off};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void gradientOutline(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double width) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // The fill kept the path for the outline, so with no outline it has to be dropped here or it
  // would join the next shape.
  if (width > 0) strokeOutline(cr, width);
  else cairo_new_path(cr);
}

void softShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy,
                double spread, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  const int steps = 5;
  // Each pass has the same low alpha, and the overlap makes the middle darkest. Half of each
  // stroke lies outside the shape, so a spread of 16 reaches 16, 12.8, 9.6, 6.4 and 3.2 units out.
  // The callback must rebuild the path each time, because the fill consumes it.
  for (int i = steps; i >= 1; --i) {
    path();
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.28, alpha / steps);
    cairo_set_line_width(cr, spread * i / steps * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void glossBox(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_save(cr);
  double inset = std::max(2.0, w * 0.06);
  roundedRect(cr, x + inset, y + inset * 0.8, w - 2 * inset, h * 0.42, r * 0.75);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.04);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
  cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, size * 1.1);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.55 * alpha);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
  cairo_set_source(cr, halo);
  circlePath(cr, cx, cy, size * 1.1);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  twinklePath(cr, cx, cy, size);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

}  // namespace artgen::world

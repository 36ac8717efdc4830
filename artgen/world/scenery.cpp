/*
 * Paints scenery pieces straight onto a cairo context, back to front, so later shapes cover the
 * joins of earlier ones. Larger pieces are assembled from smaller ones: the window clips a
 * gradient and two clouds to its glass, and the floors finish with a shared horizon line. The
 * scattered pieces take their positions and sizes from the caller's random generator and advance
 * it. The floors get their depth by scaling x positions towards a vanishing point above the
 * horizon.
 */
#include "world/scenery.h"

#include <cmath>

namespace artgen::world {

void verticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      std::initializer_list<Rgb> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  int n = static_cast<int>(stops.size()), i = 0;
  // Stops are spread evenly, so three land at 0, 0.5 and 1. A single stop goes to 0, which avoids
  // dividing by zero.
  for (Rgb c : stops) cairo_pattern_add_color_stop_rgb(p, n > 1 ? double(i++) / (n - 1) : 0, c.r, c.g, c.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Four curves form the left puff, two top puffs and the right puff; closing the path draws the
// flat base at cy + 0.35 s.
static void cloudPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - 1.1 * s, cy + 0.35 * s);
  cairo_curve_to(cr, cx - 1.5 * s, cy + 0.35 * s, cx - 1.4 * s, cy - 0.35 * s, cx - 0.9 * s, cy - 0.2 * s);
  cairo_curve_to(cr, cx - 0.9 * s, cy - 0.8 * s, cx - 0.1 * s, cy - 0.9 * s, cx + 0.05 * s, cy - 0.45 * s);
  cairo_curve_to(cr, cx + 0.3 * s, cy - 0.85 * s, cx + 1.0 * s, cy - 0.65 * s, cx + 0.85 * s, cy - 0.15 * s);
  cairo_curve_to(cr, cx + 1.4 * s, cy - 0.2 * s, cx + 1.45 * s, cy + 0.35 * s, cx + 1.05 * s, cy + 0.35 * s);
  cairo_close_path(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
  // The lilac copy sits 0.08 s lower and is painted first, so mainly its lower rim shows as
  // shading under the white one.
  cloudPath(cr, cx, cy + 0.08 * s, s);
  cairo_set_source_rgba(cr, 0.75, 0.72, 0.9, 0.35 * alpha);
  cairo_fill(cr);
  cloudPath(cr, cx, cy, s);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

void hill(cairo_t* cr, double cx, double top, double rx, double bottom, Rgb c, double line) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, bottom);
  // `top` places the control points, so the crest lies at 0.75 top + 0.25 bottom: top 100 and
  // bottom 500 put it at 200.
  cairo_curve_to(cr, cx - rx * 0.6, top, cx + rx * 0.6, top, cx + rx, bottom);
  cairo_close_path(cr);
  // Filling and clipping both consume the path, so a copy is kept for the clip and the rim. It
  // must be destroyed at the end.
  cairo_path_t* path = cairo_copy_path(cr);
  fillOnly(cr, c);
  // Light top edge and a darker rim give the hill some volume.
  cairo_append_path(cr, path);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, bottom + 30);
  // This curve's crest is 37.5 units below the hill's own, and the clip cuts off whatever would
  // spill past the hill's sides.
  cairo_curve_to(cr, cx - rx * 0.6, top + 40, cx + rx * 0.6, top + 40, cx + rx, bottom + 30);
  setColor(cr, lighter(c, 0.25));
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The rim is stroked after the restore has lifted the clip; inside it, the outer half of the
  // line would be lost.
  cairo_append_path(cr, path);
  setColor(cr, darker(c, 0.25));
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void tree(cairo_t* cr, double x, double groundY, double s, Rgb leaves, double line) {
  roundedRect(cr, x - 0.12 * s, groundY - 0.9 * s, 0.24 * s, 0.9 * s, 0.06 * s);
  fillOutline(cr, hex(0xc99173), line);
  // Each row is x, y and radius in units of s, measured from the foot of the trunk. The highest
  // blob reaches 2.1 s, so s = 100 gives a tree 210 tall.
  const double blobs[][3] = {{0, -1.35, 0.55}, {-0.42, -1.05, 0.42}, {0.42, -1.05, 0.42},
                             {-0.2, -1.7, 0.4}, {0.25, -1.65, 0.38}};
  cairo_new_path(cr);
  for (auto& b : blobs) circlePath(cr, x + b[0] * s, groundY + b[1] * s, b[2] * s);
  setColor(cr, outlineColor());
  // The circles are stroked at double width as one path and then filled over. The fill hides the
  // inner half and the lines where circles cross, leaving one crown with an outline `line` wide.
  cairo_set_line_width(cr, line * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, leaves);
  cairo_fill(cr);
  for (auto& b : blobs) {
    ellipsePath(cr, x + (b[0] - 0.12) * s, groundY + (b[1] - 0.14) * s, b[2] * 0.45 * s, b[2] * 0.3 * s);
    fillOnly(cr, lighter(leaves, 0.35), 0.8);
  }
}

void starField(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count,
               double maxSize, double alpha) {
  for (int i = 0; i < count; ++i) {
    // The draws happen in a fixed order, x, y, size and then shape, so adding or moving one
    // changes the rest of the field for the same generator state.
    double px = rng.range(x, x + w), py = rng.range(y, y + h), s = rng.range(0.3, 1.0) * maxSize;
    if (rng.chance(0.35)) {
      twinklePath(cr, px, py, s);
      cairo_set_source_rgba(cr, 1, 1, 0.95, alpha);
      cairo_fill(cr);
    } else {
      circlePath(cr, px, py, s * 0.25);
      cairo_set_source_rgba(cr, 1, 1, 1, alpha * 0.8);
      cairo_fill(cr);
    }
  }
}

void bokeh(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgb c,
           double maxRadius, double alpha) {
  for (int i = 0; i < count; ++i) {
    double px = rng.range(x, x + w), py = rng.range(y, y + h), r = rng.range(0.3, 1.0) * maxRadius;
    cairo_pattern_t* p = cairo_pattern_create_radial(px, py, 0, px, py, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Staying fairly strong out to 70% of the radius makes a disc with a soft edge: alpha 0.25
    // goes to 0.15 there, then to 0.
    cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circlePath(cr, px, py, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void framedWindow(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb curtain,
                  Rgb skyTop, Rgb skyBottom, double line) {
  roundedRect(cr, x, y, w, h, 24);
  fillOutline(cr, frame, line);
  // The margin comes from the width on all four sides, and the glazing bars are two thirds of it:
  // w = 300 gives 21 and 14.
  double m = w * 0.07;
  cairo_save(cr);
  roundedRect(cr, x + m, y + m, w - 2 * m, h - 2 * m, 12);
  cairo_clip(cr);
  verticalGradient(cr, x, y, w, h, {skyTop, skyBottom});
  cloud(cr, x + w * 0.32, y + h * 0.35, w * 0.14);
  cloud(cr, x + w * 0.75, y + h * 0.6, w * 0.1);
  cairo_restore(cr);
  roundedRect(cr, x + m, y + m, w - 2 * m, h - 2 * m, 12);
  strokeOutline(cr, line * 0.7);
  cairo_rectangle(cr, x + w / 2 - m / 3, y + m, m * 2 / 3, h - 2 * m);
  cairo_rectangle(cr, x + m, y + h / 2 - m / 3, w - 2 * m, m * 2 / 3);
  fillOutline(cr, frame, line * 0.6);
  // Curtains gathered at both sides.
  for (double s : {-1.0, 1.0}) {
    // s is -1 for the left curtain and 1 for the right. Each starts 8% of the width outside the
    // window and reaches 22% into it at the top.
    double edge = s < 0 ? x - w * 0.08 : x + w * 1.08;
    double inner = s < 0 ? x + w * 0.22 : x + w * 0.78;
    cairo_new_path(cr);
    cairo_move_to(cr, edge, y - h * 0.06);
    cairo_line_to(cr, inner, y - h * 0.06);
    cairo_curve_to(cr, inner - s * w * 0.02, y + h * 0.3, edge + s * w * 0.02, y + h * 0.55, edge + s * w * 0.05, y + h * 1.05);
    cairo_line_to(cr, edge, y + h * 1.05);
    cairo_close_path(cr);
    fillOutline(cr, curtain, line);
    roundedRect(cr, std::min(edge, inner) - 6, y + h * 0.52, std::abs(inner - edge) * 0.7 + 12, 26, 12);
    fillOutline(cr, darker(curtain, 0.15), line * 0.7);
  }
  // Painted last so the rod covers the curtain tops, which start at y - 0.06 h; its 34 units are
  // enough for h below 850.
  roundedRect(cr, x - w * 0.12, y - h * 0.1, w * 1.24, 34, 16);
  fillOutline(cr, darker(frame, 0.15), line);
}

// The soft line where a floor meets the wall behind it.
static void horizonLine(cairo_t* cr, double w, double horizon, double line) {
  cairo_move_to(cr, 0, horizon);
  cairo_line_to(cr, w, horizon);
  setColor(cr, outlineColor(), 0.6);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void woodFloor(cairo_t* cr, double w, double horizon, double bottom, Rgb wood, double line) {
  cairo_rectangle(cr, 0, horizon, w, bottom - horizon);
  fillOnly(cr, wood);
  verticalGradient(cr, 0, horizon, w, 40, {darker(wood, 0.2), wood});
  // Planks converge towards a vanishing point above the floor.
  double vx = w / 2, vy = horizon - (bottom - horizon) * 1.2;
  for (int i = -8; i <= 8; ++i) {
    double xb = w / 2 + i * w / 8.0;
    // The vanishing point is 1.2 floor heights above the horizon, so t is 1.2 / 2.2, about 0.545.
    // With w = 800 the outer planks then meet the horizon at about -36 and 836, leaving no bare
    // corners. `bottom` must differ from `horizon`, or this is 0 / 0.
    double t = (horizon - vy) / (bottom - vy);
    double xt = vx + (xb - vx) * t;
    cairo_move_to(cr, xt, horizon);
    cairo_line_to(cr, xb, bottom);
  }
  setColor(cr, darker(wood, 0.18));
  cairo_set_line_width(cr, line * 0.6);
  cairo_stroke(cr);
  horizonLine(cr, w, horizon, line);
}

void tileFloor(cairo_t* cr, double w, double horizon, double bottom, Rgb a, Rgb b, int columns,
               double line) {
  double vx = w / 2, vy = horizon - (bottom - horizon) * 1.4;
  int rows = 6;
  // Maps an x on the bottom edge to height y: unchanged at `bottom`, and pulled towards the middle
  // by 1.4 / 2.4 at the horizon. That shrinking is why the columns below run one floor width past
  // each side.
  auto xAt = [&](double xb, double y) { return vx + (xb - vx) * (y - vy) / (bottom - vy); };
  for (int r = 0; r < rows; ++r) {
    // Rows get taller towards the viewer.
    auto yAt = [&](int k) { double t = double(k) / rows; return horizon + (bottom - horizon) * t * t * 0.6 + (bottom - horizon) * t * 0.4; };
    // Mixing t squared with t makes the first of the six rows 1/12 of the floor's height and the
    // last 1/4: 50 and 150 units on a floor 600 deep.
    double y0 = yAt(r), y1 = yAt(r + 1);
    for (int c = -columns; c < 2 * columns; ++c) {
      double xb0 = c * w / columns, xb1 = (c + 1) * w / columns;
      cairo_new_path(cr);
      cairo_move_to(cr, xAt(xb0, y0), y0);
      cairo_line_to(cr, xAt(xb1, y0), y0);
      cairo_line_to(cr, xAt(xb1, y1), y1);
      cairo_line_to(cr, xAt(xb0, y1), y1);
      cairo_close_path(cr);
      // An odd r + c takes a and an even one b, which makes the checkerboard; adding 100 leaves
      // the parity alone.
      setColor(cr, ((r + c + 100) % 2) ? a : b);
      cairo_fill_preserve(cr);
      setColor(cr, darker(a, 0.2), 0.5);
      cairo_set_line_width(cr, line * 0.4);
      cairo_stroke(cr);
    }
  }
  horizonLine(cr, w, horizon, line);
}

}  // namespace artgen::world

#pragma once
// Small cairo drawing vocabulary shared by the interface, scene and minigame art:
// colours, rounded shapes with the house outline, soft shadows, gloss, sparkles.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/random.h"

namespace artgen::world {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

// 0xRRGGBB to a colour.
constexpr Rgb hex(uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// The house outline: a dark, soft plum used by every drawing.
Rgb outlineColor();
// Outline width for a drawing whose main shapes are about `size` units across.
double outlineFor(double size);

// Interface pastels.
namespace ui {
inline constexpr Rgb pink = hex(0xff9cc8), pinkDeep = hex(0xf06aa6), lilac = hex(0xc3a6ff),
                     mint = hex(0x8ee6c9), sky = hex(0x9ed3ff), lemon = hex(0xffe38a),
                     peach = hex(0xffbf9e), cream = hex(0xfff7f0), white = hex(0xffffff),
                     grey = hex(0xcfc8d6), coral = hex(0xff8a8a), gold = hex(0xffcf4a),
                     plum = hex(0x7d5a9c);
}

// Paths (they only build the path; fill or stroke afterwards).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0);
// A closed polygon through the points given as x0, y0, x1, y1, ...
void polygonPath(cairo_t* cr, std::initializer_list<double> xy);
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A four-point twinkle.
void twinklePath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with `fill` then strokes it with the outline (path is consumed).
void fillOutline(cairo_t* cr, Rgb fill, double width, double alpha = 1.0);
// Fills the current path with a vertical gradient from `top` to `bottom` over [y0, y1], then outlines.
void gradientOutline(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double width);
void strokeOutline(cairo_t* cr, double width);
void fillOnly(cairo_t* cr, Rgb fill, double alpha = 1.0);
// Strokes the current path in dashes `on` long with gaps `off` (stitching,
// seams), then turns dashing off again.
void dashedStroke(cairo_t* cr, Rgb c, double width, double on, double off, double alpha = 1.0);

// A soft drop shadow: `path` is called several times, each copy wider and fainter.
void softShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy,
                double spread, double alpha = 0.22);
// A glossy highlight band across the upper part of a rounded box.
void glossBox(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.45);
// A small white sparkle with a soft halo.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha = 1.0);

}  // namespace artgen::world

// The pictures of the colour panel and the colour picker.
//   Sprites/ui/colorPicker  gradiente      hue across, pale at the top, full in the middle, deep at the bottom
//                           marcoGradiente rounded frame laid over the gradient (nine-slice)
//                           marcador       the picker's marker: a ring with a clear middle
//                           muestraBase    a swatch's round body, white (the swatch's colour tints it)
//                           muestraMarco   a swatch's rim and shine, clear in the middle
//                           pista          a slider's track (nine-slice), white (tinted per slider)
//                           perilla        a slider's knob
//                           seleccion      the ring of the chosen layer toggle
//                           saturacion     track picture of the saturation slider: grey to vivid
//                           brillo         track picture of the darkening slider: dark to light
#include <cmath>
#include <vector>

#include "core/art.h"
#include "world/paint.h"

namespace artgen::world {
namespace {

constexpr double kGradientWidth = 640, kGradientHeight = 320;

// Hue 0..1, saturation, value to a colour.
Rgb hsv(double h, double s, double v) {
  h = std::fmod(h, 1.0) * 6;
  const double c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - c;
  Rgb o;
  switch (int(h)) {
    case 0: o = {c, x, 0}; break;
    case 1: o = {x, c, 0}; break;
    case 2: o = {0, c, x}; break;
    case 3: o = {0, x, c}; break;
    case 4: o = {x, 0, c}; break;
    default: o = {c, 0, x}; break;
  }
  return {o.r + m, o.g + m, o.b + m};
}

// Pixel by pixel, so the colour the game reads back under the marker is
// exactly the colour of its place: hue across, and from the top pale
// pastels, the full colours at the middle, deep shades at the bottom.
void gradient(cairo_t* cr) {
  for (int y = 0; y < int(kGradientHeight); ++y) {
    const double t = (y + 0.5) / kGradientHeight;
    const double s = t < 0.5 ? 0.12 + 0.88 * (t / 0.5) : 1.0;
    const double v = t < 0.5 ? 1.0 : 1.0 - 0.62 * ((t - 0.5) / 0.5);
    for (int x = 0; x < int(kGradientWidth); ++x) {
      setColor(cr, hsv((x + 0.5) / kGradientWidth, s, v));
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
  }
}

void gradientFrame(cairo_t* cr) {
  const double w = 240, h = 240, r = 40;
  // Clear inside, a white rim with the house outline, rounding the corners.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  roundedRect(cr, 12, 12, w - 24, h - 24, r - 10);
  setColor(cr, ui::white);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRect(cr, 12, 12, w - 24, h - 24, r - 10);
  strokeOutline(cr, 5);
  roundedRect(cr, 3, 3, w - 6, h - 6, r);
  strokeOutline(cr, 5);
}

void marker(cairo_t* cr) {
  const double c = 48;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  circlePath(cr, c, c, 34);
  circlePath(cr, c, c, 20);
  setColor(cr, ui::white);
  cairo_fill_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  twinklePath(cr, c + 24, c - 24, 11);
  fillOutline(cr, ui::lemon, 2.5);
}

void swatchBody(cairo_t* cr) {
  circlePath(cr, 64, 64, 52);
  setColor(cr, ui::white);
  cairo_fill(cr);
}

void swatchRim(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  circlePath(cr, 64, 64, 60);
  circlePath(cr, 64, 64, 51);
  setColor(cr, ui::white);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  circlePath(cr, 64, 64, 60);
  strokeOutline(cr, 4.5);
  circlePath(cr, 64, 64, 51);
  setColor(cr, outlineColor(), 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A shine across the upper left, so every colour reads as a glossy bead.
  ellipsePath(cr, 46, 40, 18, 10);
  setColor(cr, ui::white, 0.55);
  cairo_fill(cr);
  circlePath(cr, 84, 36, 4.5);
  setColor(cr, ui::white, 0.7);
  cairo_fill(cr);
}

void track(cairo_t* cr) {
  roundedRect(cr, 4, 10, 152, 40, 20);
  fillOutline(cr, ui::white, 4);
}

void trackFill(cairo_t* cr, Rgb left, Rgb right) {
  cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, 312, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, left.r, left.g, left.b);
  cairo_pattern_add_color_stop_rgb(p, 1, right.r, right.g, right.b);
  roundedRect(cr, 4, 10, 312, 40, 20);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeOutline(cr, 4);
}

void knob(cairo_t* cr) {
  softShadow(
      cr, [&] { circlePath(cr, 40, 40, 28); }, 0, 3, 5, 0.3);
  circlePath(cr, 40, 40, 28);
  gradientOutline(cr, ui::white, lighter(ui::pink, 0.35), 12, 68, 4.5);
  circlePath(cr, 40, 40, 10);
  fillOnly(cr, ui::pinkDeep, 0.8);
}

void chosenRing(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 2, 2, 156, 156, 44);
  roundedRect(cr, 14, 14, 132, 132, 34);
  setColor(cr, ui::pinkDeep);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  sparkle(cr, 136, 22, 12);
}

}  // namespace

ARTGEN_FAMILY(world_colour_picker) {
  registry.add("Sprites/ui/colorPicker", [] {
    std::vector<Picture> pictures;
    pictures.push_back(render("gradiente", kGradientWidth, kGradientHeight, 1, gradient));
    Picture frame = render("marcoGradiente", 240, 240, 1, gradientFrame);
    frame.border = {60, 60, 60, 60};
    pictures.push_back(std::move(frame));
    pictures.push_back(render("marcador", 96, 96, 1, marker));
    pictures.push_back(render("muestraBase", 128, 128, 1, swatchBody));
    pictures.push_back(render("muestraMarco", 128, 128, 1, swatchRim));
    Picture t = render("pista", 160, 60, 1, track);
    t.border = {30, 20, 30, 20};
    pictures.push_back(std::move(t));
    pictures.push_back(render("perilla", 80, 80, 1, knob));
    pictures.push_back(render("seleccion", 160, 160, 1, chosenRing));
    Picture sat = render("saturacion", 320, 60, 1, [](cairo_t* cr) { trackFill(cr, hex(0xd9cfe0), ui::pinkDeep); });
    sat.border = {30, 20, 30, 20};
    pictures.push_back(std::move(sat));
    Picture dark = render("brillo", 320, 60, 1, [](cairo_t* cr) { trackFill(cr, hex(0x3b2a48), ui::cream); });
    dark.border = {30, 20, 30, 20};
    pictures.push_back(std::move(dark));
    return pictures;
  });
}

}  // namespace artgen::world

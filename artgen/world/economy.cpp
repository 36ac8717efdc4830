// The store's and the rewards' own pictures, in the interface's pastels:
//   Sprites/economia/contador      the coin counter's pill, a coin at its left (nine-slice)
//   Sprites/economia/monedas       a little heap of coins with sparkles (the free-coins offer)
//   Sprites/economia/videoMuestra  eight frames of the sample video: a kitten
//                                  catching a spinning coin under falling sparkles
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/paint.h"

namespace artgen::world {
namespace {

const Rgb kCoinLight = hex(0xffe98a), kCoinDark = hex(0xf5b53d), kCoinEdge = hex(0xd9962b);

// A coin seen at `turn` (1 face on, towards 0 edge on).
void coin(cairo_t* cr, double cx, double cy, double r, double turn = 1) {
  const double rx = std::max(r * std::abs(turn), r * 0.12);
  ellipsePath(cr, cx, cy + r * 0.1, rx, r);
  fillOnly(cr, kCoinEdge);
  ellipsePath(cr, cx, cy, rx, r);
  gradientOutline(cr, kCoinLight, kCoinDark, cy - r, cy + r, std::max(2.5, r * 0.09));
  if (std::abs(turn) > 0.35) {
    ellipsePath(cr, cx, cy, rx * 0.72, r * 0.72);
    setColor(cr, kCoinEdge);
    cairo_set_line_width(cr, std::max(1.5, r * 0.07));
    cairo_stroke(cr);
    // A paw print in the middle, as on every coin of the game.
    const double s = r * 0.16 * std::abs(turn);
    ellipsePath(cr, cx, cy + r * 0.14, s * 1.5, s * 1.2);
    fillOnly(cr, kCoinEdge);
    for (int i = 0; i < 4; ++i) {
      double a = M_PI * (1.2 + 0.2 * i);
      ellipsePath(cr, cx + std::cos(a) * r * 0.34 * std::abs(turn), cy + r * 0.1 + std::sin(a) * r * 0.34, s * 0.62,
                  s * 0.7);
      fillOnly(cr, kCoinEdge);
    }
  }
  ellipsePath(cr, cx - rx * 0.35, cy - r * 0.45, rx * 0.22, r * 0.1);
  fillOnly(cr, ui::white, 0.7);
}

void counterPill(cairo_t* cr) {
  roundedRect(cr, 8, 10, 284, 80, 40);
  fillOnly(cr, hex(0x4a2f45), 0.18);
  roundedRect(cr, 8, 6, 284, 80, 40);
  gradientOutline(cr, ui::cream, lighter(ui::lemon, 0.55), 6, 86, 5);
  coin(cr, 50, 46, 34);
}

void coinHeap(cairo_t* cr) {
  ellipsePath(cr, 150, 262, 120, 18);
  fillOnly(cr, hex(0x4a2f45), 0.15);
  const double spots[][3] = {{90, 220, 44},  {210, 222, 44}, {150, 230, 46},
                             {118, 178, 42}, {184, 176, 42}, {150, 130, 44}};
  for (const auto& s : spots) coin(cr, s[0], s[1], s[2]);
  sparkle(cr, 70, 110, 22);
  sparkle(cr, 236, 96, 28);
  sparkle(cr, 250, 176, 16);
}

// One frame of the sample video, phase in 0..1 over the loop.
void videoFrame(cairo_t* cr, double phase) {
  const double t = phase * 2 * M_PI;
  // A soft round stage.
  circlePath(cr, 200, 210, 180);
  cairo_pattern_t* glow = cairo_pattern_create_radial(200, 190, 20, 200, 210, 180);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.98, 1);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.86, 0.74, 1, 1);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Sparkles drifting down.
  for (int i = 0; i < 6; ++i) {
    double x = 70 + i * 52, y = std::fmod(40 + i * 47 + phase * 320, 320) + 20;
    twinklePath(cr, x, y, 10 + (i % 3) * 5);
    fillOnly(cr, i % 2 ? ui::white : ui::lemon, 0.9);
  }
  // The kitten hops; the coin spins above her.
  const double hop = std::abs(std::sin(t)) * 26;
  const double cy = 268 - hop;
  ellipsePath(cr, 200, 360, 86 - hop * 0.8, 12);
  fillOnly(cr, hex(0x4a2f45), 0.16);
  // Ears.
  for (int side : {-1, 1}) {
    polygonPath(cr, {200 + side * 40.0, cy - 70, 200 + side * 96.0, cy - 120, 200 + side * 92.0, cy - 30});
    fillOutline(cr, ui::pink, 6);
    polygonPath(cr, {200 + side * 56.0, cy - 70, 200 + side * 86.0, cy - 98, 200 + side * 84.0, cy - 50});
    fillOnly(cr, ui::pinkDeep, 0.6);
  }
  ellipsePath(cr, 200, cy, 104, 86);
  gradientOutline(cr, lighter(ui::pink, 0.45), ui::pink, cy - 86, cy + 86, 6);
  // Happy closed eyes at the top of the hop, round ones otherwise.
  const bool happy = std::abs(std::sin(t)) > 0.7;
  for (int side : {-1, 1}) {
    double ex = 200 + side * 40, ey = cy - 8;
    if (happy) {
      cairo_new_path(cr);
      cairo_arc_negative(cr, ex, ey + 6, 16, -0.3, -M_PI + 0.3);
      setColor(cr, outlineColor());
      cairo_set_line_width(cr, 6);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    } else {
      ellipsePath(cr, ex, ey, 14, 18);
      fillOnly(cr, outlineColor());
      circlePath(cr, ex - 4, ey - 7, 5);
      fillOnly(cr, ui::white);
    }
    ellipsePath(cr, 200 + side * 66, cy + 20, 16, 9);
    fillOnly(cr, ui::pinkDeep, 0.45);
  }
  // A small "w" mouth.
  cairo_new_path(cr);
  cairo_move_to(cr, 186, cy + 22);
  cairo_curve_to(cr, 190, cy + 32, 198, cy + 32, 200, cy + 22);
  cairo_curve_to(cr, 202, cy + 32, 210, cy + 32, 214, cy + 22);
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  coin(cr, 200, cy - 150 + std::cos(t) * 8, 40, std::cos(t * 2));
}

void addEconomy(Registry& registry) {
  registry.add("Sprites/economia/contador", [] {
    Picture pill = render("contador", 300, 96, 1, counterPill);
    pill.border = {96, 40, 48, 40};
    return std::vector{std::move(pill)};
  });
  registry.add("Sprites/economia/monedas", [] { return std::vector{render("monedas", 300, 300, 1, coinHeap)}; });
  registry.add("Sprites/economia/videoMuestra", [] {
    std::vector<Picture> frames;
    for (int i = 0; i < 8; ++i)
      frames.push_back(
          render("videoMuestra_" + std::to_string(i), 400, 400, 1, [i](cairo_t* cr) { videoFrame(cr, i / 8.0); }));
    return frames;
  });
}

}  // namespace
}  // namespace artgen::world

ARTGEN_FAMILY(world_economy) { artgen::world::addEconomy(registry); }

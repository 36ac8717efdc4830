// The minigame screens' own pieces:
//   Sprites/burbujas/fondoBurbujas bubble game backdrop, light and neutral so the world colour tints it
//   Sprites/burbujas/objetivo  the frame of the target picture
//   Sprites/merge/fondoMerge   merge game backdrop
//   Sprites/merge/tarjeta      a collection entry's card, white so its colour can be set
//   Sprites/merge/botonGato    the spawn button
//   Sprites/burbujas/error     the mark shown over a wrong bubble
//   Sprites/ui/brillo          frames of a sparkle burst (merges, rewards)
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "core/random.h"
#include "world/backgrounds.h"
#include "world/boards.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/scenery.h"
#include "world/tiles.h"

namespace artgen::world {
namespace {

constexpr double W = kCanvasWidth, H = kCanvasHeight;

void bubbleBackdrop(cairo_t* cr) {
  // A bright pastel sky, blue at the top through lilac to a warm pink, with
  // soft clouds low down and iridescent bubbles drifting up through it.
  verticalGradient(cr, 0, 0, W, H, {hex(0xbfe6ff), hex(0xdcd6ff), hex(0xffd9ec)});
  Rng rng("bubble backdrop");
  for (int i = 0; i < 7; ++i) {
    const double x = i * W / 6, y = H - 160 + 40 * std::sin(i * 1.7);
    for (int k = 0; k < 3; ++k) {
      circlePath(cr, x - 70 + k * 70, y - (k == 1 ? 50 : 0), k == 1 ? 120 : 95);
      setColor(cr, ui::white, 0.75);
      cairo_fill(cr);
    }
  }
  const Rgb rims[] = {hex(0x9fe3d0), hex(0xffb3d1), hex(0xa8d4ff), hex(0xd4b8ff), hex(0xffe08a)};
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(0, W), y = rng.range(0, H), r = rng.range(30, 140);
    circlePath(cr, x, y, r);
    setColor(cr, ui::white, 0.35);
    cairo_fill(cr);
    circlePath(cr, x, y, r);
    setColor(cr, rims[i % 5], 0.85);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.72, M_PI * 1.1, M_PI * 1.45);
    setColor(cr, ui::white, 0.9);
    cairo_set_line_width(cr, r * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  starField(cr, rng, 0, 0, W, H, 40, 14, 0.9);
}

void targetFrame(cairo_t* cr) {
  const double c = 150;
  softShadow(cr, [&] { circlePath(cr, c, c + 6, 120); }, 0, 6, 10);
  circlePath(cr, c, c, 128);
  gradientOutline(cr, lighter(ui::lemon, 0.3), ui::gold, 22, 278, 6);
  circlePath(cr, c, c, 104);
  fillOutline(cr, ui::white, 5);
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    circlePath(cr, c + 116 * std::cos(a), c + 116 * std::sin(a), 5);
    fillOnly(cr, ui::white, 0.9);
  }
  // Four little arrows pointing in at the target.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
    cairo_move_to(cr, 0, -134);
    cairo_line_to(cr, 14, -152);
    cairo_line_to(cr, -14, -152);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillOutline(cr, ui::pinkDeep, 4);
  }
}

void mergeBackdrop(cairo_t* cr) {
  verticalGradient(cr, 0, 0, W, H, {hex(0xfff0f6), hex(0xfdf4e8), hex(0xf2ecff)});
  for (double y = 80; y < H; y += 160)
    for (double x = (int(y / 160) % 2) * 90 + 60; x < W; x += 180) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, (int(x + y) % 3 - 1) * 0.3);
      ellipsePath(cr, 0, 8, 20, 16);
      for (auto [dx, dy] : {std::pair{-20.0, -10.0}, {-8.0, -22.0}, {8.0, -22.0}, {20.0, -10.0}})
        ellipsePath(cr, dx, dy, 7, 9);
      setColor(cr, ui::pink, 0.18);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  Rng rng("merge backdrop");
  bokeh(cr, rng, 0, 0, W, H, 14, hex(0xffd1e6), 200, 0.25);
}

void entryCard(cairo_t* cr) {
  const double w = 220, h = 260;
  softShadow(cr, [&] { roundedRect(cr, 12, 16, w - 24, h - 24, 36); }, 0, 4, 6);
  roundedRect(cr, 12, 12, w - 24, h - 24, 36);
  gradientOutline(cr, ui::white, hex(0xf2f0f4), 12, h - 12, 5);
  roundedRect(cr, 26, 26, w - 52, h - 52, 26);
  setColor(cr, hex(0xe4e0e8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A round plate at the bottom for the level number.
  circlePath(cr, w / 2, h - 40, 26);
  fillOutline(cr, ui::white, 4);
}

void spawnButton(cairo_t* cr) {
  const double s = 300;
  cairo_save(cr);
  roundButton(cr, s, ui::peach, "");
  cairo_restore(cr);
  placeGlyph(cr, "cat", s / 2, s / 2 + 6, 170);
  circlePath(cr, s * 0.76, s * 0.74, 40);
  gradientOutline(cr, lighter(ui::mint, 0.3), ui::mint, s * 0.74 - 40, s * 0.74 + 40, 5);
  placeGlyph(cr, "plus", s * 0.76, s * 0.74, 62);
}

void wrongMark(cairo_t* cr) {
  const double c = 100;
  circlePath(cr, c, c, 70);
  gradientOutline(cr, lighter(ui::coral, 0.35), ui::coral, 30, 170, 5);
  placeGlyph(cr, "close", c, c, 100);
  ellipsePath(cr, c - 28, c - 40, 18, 9);
  fillOnly(cr, ui::white, 0.6);
}

// Frame k of the burst: stars fly out from the middle, turn and fade; a soft
// flash fills the first frames.
void burstFrame(cairo_t* cr, int k, int frames) {
  const double c = 150, t = double(k) / (frames - 1), a = 1 - t * 0.8;
  if (k < 3) {
    cairo_pattern_t* flash = cairo_pattern_create_radial(c, c, 0, c, c, 90 + 40 * t);
    cairo_pattern_add_color_stop_rgba(flash, 0, 1, 0.98, 0.8, 0.9 - 0.3 * k);
    cairo_pattern_add_color_stop_rgba(flash, 1, 1, 0.98, 0.8, 0);
    cairo_set_source(cr, flash);
    cairo_paint(cr);
  }
  const Rgb colours[] = {ui::lemon, ui::pink, ui::sky, ui::mint, ui::lilac};
  for (int i = 0; i < 10; ++i) {
    double ang = i * M_PI / 5 + 0.2, r = 30 + 100 * std::sqrt(t), size = (i % 2 ? 16 : 22) * (1 - 0.5 * t);
    cairo_save(cr);
    cairo_translate(cr, c + r * std::cos(ang), c + r * std::sin(ang));
    cairo_rotate(cr, t * 2 + i);
    starPath(cr, 0, 0, size, size * 0.45, 5);
    cairo_restore(cr);
    setColor(cr, colours[i % 5], a);
    cairo_fill_preserve(cr);
    setColor(cr, outlineColor(), a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    double ang = i * M_PI / 2 + M_PI / 4 + t;
    sparkle(cr, c + 55 * std::cos(ang), c + 55 * std::sin(ang), 20 * (1 - 0.6 * t), a);
  }
}

}  // namespace

void addBoards(Registry& registry) {
  registry.add("Sprites/burbujas/fondoBurbujas", [] { return std::vector{render("fondoBurbujas", W, H, 1, bubbleBackdrop)}; });
  registry.add("Sprites/burbujas/objetivo", [] { return std::vector{render("objetivo", 300, 300, 1, targetFrame)}; });
  registry.add("Sprites/merge/fondoMerge", [] { return std::vector{render("fondoMerge", W, H, 1, mergeBackdrop)}; });
  registry.add("Sprites/merge/tarjeta", [] {
    Picture p = render("tarjeta", 220, 260, 1, entryCard);
    return std::vector{std::move(p)};
  });
  registry.add("Sprites/burbujas/error", [] { return std::vector{render("error", 200, 200, 1, wrongMark)}; });
  registry.add("Sprites/ui/brillo", [] {
    std::vector<Picture> pictures;
    const int frames = 6;
    for (int k = 0; k < frames; ++k)
      pictures.push_back(render("brillo_" + std::to_string(k), 300, 300, 1,
                                [k](cairo_t* cr) { burstFrame(cr, k, frames); }));
    return pictures;
  });
  registry.add("Sprites/merge/botonGato", [] { return std::vector{render("botonGato", 300, 300, 1, spawnButton)}; });
}

}  // namespace artgen::world

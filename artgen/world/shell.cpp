// The application shell's pictures:
//   Sprites/shell/logo        the game's emblem: a cat-eared paper lantern with fairy wings
//   Sprites/shell/logoCinta   the name plate under the emblem (the name is written by the game)
//   Sprites/shell/intro       frames of the intro: the emblem pops in and sparkles
//   Sprites/shell/tap         frames of the tap marker
//   Sprites/shell/loading     frames of the loading indicator (a turning ring of paw prints)
//   Sprites/shell/tutorial    the four tutorial pages' pictures, in page order
//   Sprites/shell/settings    the settings panel
//   Sprites/shell/terms       the terms-of-service panel
//   Sprites/shell/icon48 .. icon512   the application icon at 48, 128, 256 and 512 pixels
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/shell.h"
#include "world/tiles.h"

namespace artgen::world {
namespace {

// The emblem in a 400-unit square centred on (200, 200); `glow` 0..1 lights the lantern.
void emblem(cairo_t* cr, double glow) {
  // Widths here are in the 400-unit design space, so emblemAt scales them along with the shapes.
  const double line = 7;
  // Glow behind.
  cairo_pattern_t* halo = cairo_pattern_create_radial(200, 210, 20, 200, 210, 190);
  // Only the inner stop depends on glow, so at 0 the halo vanishes completely.
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.92, 0.7, 0.75 * glow);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.85, 0.95, 0);
  cairo_set_source(cr, halo);
  circlePath(cr, 200, 210, 190);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  // Fairy wings: a big upper and a small lower wing on each side.
  for (double s : {-1.0, 1.0}) {
    // k = 0 is the upper wing and 1 the lower; s mirrors the position and tilt. The wings are
    // painted before the lantern body, which then covers their roots.
    for (int k = 0; k < 2; ++k) {
      double cx = 200 + s * (k == 0 ? 128 : 112), cy = k == 0 ? 140 : 270;
      double rx = k == 0 ? 78 : 56, ry = k == 0 ? 52 : 38, tilt = s * (k == 0 ? -0.55 : 0.5);
      Rgb c = k == 0 ? ui::lilac : ui::sky;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, tilt);
      ellipsePath(cr, 0, 0, rx, ry);
      // Multiplying by s keeps the white end next to the lantern and the coloured end at the wing
      // tip on both sides. The pattern is set after the rotation, so it tilts with the wing.
      cairo_pattern_t* p = cairo_pattern_create_linear(-s * rx, 0, s * rx, 0);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
      cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.95);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      strokeOutline(cr, line);
      ellipsePath(cr, s * rx * 0.35, 0, rx * 0.3, ry * 0.35);
      fillOnly(cr, ui::white, 0.7);
      cairo_restore(cr);
    }
  }
  // Hanger and cap.
  cairo_move_to(cr, 200, 40);
  cairo_line_to(cr, 200, 80);
  strokeOutline(cr, line);
  circlePath(cr, 200, 36, 12);
  fillOutline(cr, ui::gold, line * 0.8);
  // Cat ears on the lantern's top.
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // The cap painted after the ears hides their inner corners at 200 ± 40.
    cairo_move_to(cr, 200 + s * 40, 100);
    cairo_line_to(cr, 200 + s * 92, 56);
    cairo_line_to(cr, 200 + s * 100, 128);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutline(cr, hex(0xffb3cf), line);
    cairo_new_path(cr);
    cairo_move_to(cr, 200 + s * 58, 100);
    cairo_line_to(cr, 200 + s * 86, 76);
    cairo_line_to(cr, 200 + s * 90, 114);
    cairo_close_path(cr);
    fillOnly(cr, ui::white, 0.7);
  }
  roundedRect(cr, 140, 78, 120, 28, 10);
  fillOutline(cr, hex(0x7d5a9c), line);
  // Lantern body.
  ellipsePath(cr, 200, 210, 110, 108);
  // The inner circle is off centre, up and to the left, so the light seems to fall from there. The
  // outer circle's radius of 120 exceeds the body's 110 by 108, so the shading reaches the rim.
  cairo_pattern_t* body = cairo_pattern_create_radial(180, 180, 10, 200, 210, 120);
  // glow warms the centre from pale pink at 0 to yellow at 1, while the rim colour stays fixed.
  Rgb inner = mix(hex(0xffd6e6), hex(0xfff3b0), glow), outer = hex(0xff9cc8);
  cairo_pattern_add_color_stop_rgb(body, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(body, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  strokeOutline(cr, line);
  for (double rx : {40.0, 80.0}) {
    ellipsePath(cr, 200, 210, rx, 106);
    setColor(cr, hex(0xf06aa6), 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Happy face.
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // With y pointing down, these angles pass over the top of the circle, giving closed, smiling
    // eyes. The new path above stops cairo from joining the arc to an earlier point.
    cairo_arc(cr, 200 + s * 38, 206, 13, M_PI * 1.1, M_PI * 1.9);
    strokeOutline(cr, 6);
    ellipsePath(cr, 200 + s * 62, 230, 16, 9);
    fillOnly(cr, hex(0xff6fa0), 0.6);
  }
  cairo_move_to(cr, 186, 232);
  // Two dips meeting at (200, 232) make a cat's mouth.
  cairo_curve_to(cr, 192, 244, 200, 242, 200, 232);
  cairo_curve_to(cr, 200, 242, 208, 244, 214, 232);
  strokeOutline(cr, 5);
  ellipsePath(cr, 150, 150, 22, 14);
  fillOnly(cr, ui::white, 0.55);
  // Bottom cap and tassel.
  roundedRect(cr, 150, 310, 100, 24, 10);
  fillOutline(cr, hex(0x7d5a9c), line);
  cairo_new_path(cr);
  cairo_move_to(cr, 186, 334);
  cairo_line_to(cr, 214, 334);
  cairo_line_to(cr, 222, 384);
  cairo_line_to(cr, 178, 384);
  cairo_close_path(cr);
  fillOutline(cr, ui::gold, line * 0.8);
  for (auto [x, y, s] : {std::tuple{60.0, 70.0, 20.0}, {350.0, 90.0, 16.0}, {340.0, 330.0, 22.0}, {70.0, 320.0, 14.0}})
    sparkle(cr, x, y, s * (0.5 + 0.5 * glow));
}

void emblemAt(cairo_t* cr, double cx, double cy, double size, double glow) {
  cairo_save(cr);
  // The translation comes before the scale so that the corner is given in the caller's units;
  // design point (200, 200) then lands on (cx, cy). Line widths shrink too: at size 100 the 7-unit
  // outline becomes 1.75.
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / 400, size / 400);
  emblem(cr, glow);
  cairo_restore(cr);
}

void namePlate(cairo_t* cr) {
  const double w = 800;
  // The ribbon tails go first, because the plate spans 90 to 710 and has to cover their inner ends
  // at 100 and 700.
  for (double s : {-1.0, 1.0}) {
    double x = s < 0 ? 16 : w - 16;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 + s * 300, 70);
    cairo_line_to(cr, x, 80);
    // Subtracting s * 44 moves the notch inwards on both sides, to x = 60 on the left and 740 on
    // the right.
    cairo_line_to(cr, x - s * 44, 126);
    cairo_line_to(cr, x, 172);
    cairo_line_to(cr, w / 2 + s * 300, 166);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xb08ce6), 7);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 90, 40);
  cairo_curve_to(cr, 300, 20, 500, 20, 710, 40);
  cairo_line_to(cr, 710, 160);
  cairo_curve_to(cr, 500, 140, 300, 140, 90, 160);
  cairo_close_path(cr);
  gradientOutline(cr, hex(0xfff0f8), hex(0xffc6e0), 24, 160, 7);
  // Both stitch lines go into one path, the second move_to separating them, so a single dashed
  // stroke paints the pair.
  cairo_move_to(cr, 110, 56);
  cairo_curve_to(cr, 300, 38, 500, 38, 690, 56);
  cairo_move_to(cr, 110, 146);
  cairo_curve_to(cr, 300, 128, 500, 128, 690, 146);
  dashedStroke(cr, ui::pinkDeep, 4, 16, 12, 0.6);
}

void introFrame(cairo_t* cr, int k, int frames) {
  // Needs at least two frames, since one would divide by zero. The first frame gets t = 0 and the
  // last t = 1.
  double t = double(k) / (frames - 1);
  // Pop in with a small overshoot, then glow up and sparkle.
  double scale = t < 0.5 ? 0.3 + 1.6 * t : 1.1 - 0.2 * (t - 0.5);
  // Stays 0 until t = 0.3. With eight frames the first three are unlit and the last is fully lit.
  double glow = std::clamp((t - 0.3) / 0.7, 0.0, 1.0);
  emblemAt(cr, 300, 300, 500 * scale, glow);
  // With eight frames this starts at frame 4, where t is about 0.57.
  if (t > 0.55) {
    int rays = 10;
    double r0 = 240 + 60 * t;
    for (int i = 0; i < rays; ++i) {
      // Adding t turns the ring of sparkles a little from frame to frame, while r0 widens it and
      // the sparkles shrink from 12 to 8.4 units.
      double a = i * 2 * M_PI / rays + t;
      sparkle(cr, 300 + r0 * std::cos(a), 300 + r0 * 0.9 * std::sin(a), 14 * (1.2 - t * 0.6));
    }
  }
}

void tapFrame(cairo_t* cr, int k, int frames) {
  // a fades the rings and hearts to nothing, so the last frame is fully transparent. As in
  // introFrame, `frames` must be at least 2.
  double t = double(k) / (frames - 1), a = 1 - t;
  circlePath(cr, 100, 100, 20 + 70 * t);
  setColor(cr, ui::white, 0.8 * a);
  // The white ring is 14 units wide at first against 5 for the pink one drawn on it, which leaves
  // a pale border on both sides.
  cairo_set_line_width(cr, 12 * a + 2);
  cairo_stroke(cr);
  circlePath(cr, 100, 100, 20 + 70 * t);
  setColor(cr, ui::pinkDeep, 0.7 * a);
  cairo_set_line_width(cr, 4 * a + 1);
  cairo_stroke(cr);
  if (k == 0) {
    circlePath(cr, 100, 100, 22);
    setColor(cr, ui::white, 0.8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    // The three hearts fan out around straight up, 0.7 radians apart. As t grows they travel from
    // radius 30 to 85 and halve in size.
    double ang = -M_PI / 2 + (i - 1) * 0.7;
    double r = 30 + 55 * t;
    heartPath(cr, 100 + r * std::cos(ang), 100 + r * std::sin(ang), 22 * (1 - 0.5 * t));
    setColor(cr, i == 1 ? ui::pinkDeep : ui::pink, a);
    cairo_fill_preserve(cr);
    // The outline is stroked by hand because fillOutline applies its alpha to the fill alone,
    // which would leave solid outlines on fading hearts.
    setColor(cr, outlineColor(), a);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void pawPrint(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  // Pad and toes are placed as fractions of s around (cx, cy), with the toes at negative y, so an
  // unrotated print points up.
  ellipsePath(cr, cx, cy + s * 0.18, s * 0.32, s * 0.27);
  fillOutline(cr, c, std::max(2.0, s * 0.06));
  for (auto [dx, dy] : {std::pair{-0.36, -0.12}, {-0.14, -0.34}, {0.14, -0.34}, {0.36, -0.12}}) {
    ellipsePath(cr, cx + dx * s, cy + dy * s, s * 0.12, s * 0.15);
    fillOutline(cr, c, std::max(2.0, s * 0.06));
  }
}

void loadingFrame(cairo_t* cr, int k, int frames) {
  for (int i = 0; i < frames; ++i) {
    // `frames` is also the number of prints on the ring. The first sits at the top and the others
    // follow clockwise.
    double a = -M_PI / 2 + i * 2 * M_PI / frames;
    // Adding `frames` keeps the remainder from going negative. With k = 2 of 8, print 2 has age 0,
    // print 1 has age 1 and print 3 has age 7, the oldest. Frame 0 therefore follows frame 7
    // without a break.
    int age = (k - i + frames) % frames;  // 0: the newest print
    double s = age == 0 ? 46 : 34 - age * 2;
    Rgb c = age == 0 ? ui::pinkDeep : mix(ui::pink, ui::lilac, age / double(frames));
    cairo_save(cr);
    cairo_translate(cr, 100 + 70 * std::cos(a), 100 + 70 * std::sin(a));
    cairo_rotate(cr, a + M_PI);  // toes point along the ring, walking clockwise
    // The print is drawn into a group and faded as one picture. Fading its parts separately would
    // show the overlaps, and its outlines would stay solid.
    cairo_push_group(cr);
    pawPrint(cr, 0, 0, s, c);
    cairo_pop_group_to_source(cr);
    // Runs from 1 for the newest print to 0.34 at age 7. It would drop below zero from age 12, so
    // a much longer ring needs a gentler slope.
    cairo_paint_with_alpha(cr, age == 0 ? 1 : 0.9 - age * 0.08);
    cairo_restore(cr);
  }
}

// ---- Tutorial pages (800 x 600) ----
void page(cairo_t* cr) {
  // The outline call consumes this path, so the same box is built again below to clip the dots.
  roundedRect(cr, 20, 20, 760, 560, 50);
  gradientOutline(cr, hex(0xfff8fc), hex(0xf6ecff), 20, 580, 6);
  cairo_save(cr);
  roundedRect(cr, 20, 20, 760, 560, 50);
  cairo_clip(cr);
  for (double y = 70; y < 580; y += 90)
    for (double x = 70 + (int(y / 90) % 2) * 45; x < 780; x += 90) {
      circlePath(cr, x, y, 8);
      fillOnly(cr, ui::white, 0.9);
    }
  cairo_restore(cr);
}

void characterCard(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The card is laid out on a 256-unit square and scaled to s, with (x, y) as its top left corner.
  cairo_scale(cr, s / 256, s / 256);
  card(cr, 256, 256, hex(0xfdf3f8), ui::pink, 40);
  placeGlyph(cr, "character", 128, 134, 170);
  cairo_restore(cr);
}

void pointer(cairo_t* cr, double x, double y) {
  // Tap ripples and a big paw pointing at (x, y).
  for (int i = 1; i <= 2; ++i) {
    // Two rings of radius 24 and 42, the outer at half the alpha of the inner.
    circlePath(cr, x, y, 18 * i + 6);
    setColor(cr, ui::pinkDeep, 0.7 / i);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, x + 46, y + 56);
  // The negative angle turns the toes up and to the left, back towards (x, y), since the paw sits
  // below and to the right of it.
  cairo_rotate(cr, -0.5);
  pawPrint(cr, 0, 0, 90, hex(0xffe3d3));
  cairo_restore(cr);
}

void roundAt(cairo_t* cr, double cx, double cy, double size, Rgb c, const char* g) {
  cairo_save(cr);
  // roundButton draws from its top left corner, so half the size is taken off to centre it on (cx,
  // cy).
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  roundButton(cr, size, c, g);
  cairo_restore(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  // Both control points lie 120 above their ends, so the line arches: between two ends at y = 250
  // it peaks at 160.
  cairo_curve_to(cr, (x0 + x1) / 2, y0 - 120, (x0 + x1) / 2, y1 - 120, x1, y1);
  // Must be set before dashedStroke, which leaves the cap alone. Round caps add half the width at
  // each end, so the 18-unit dashes look 26 long and the gaps 8.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  dashedStroke(cr, ui::plum, 8, 18, 16);
}

void tutorialSave(cairo_t* cr) {
  page(cr);
  characterCard(cr, 120, 150, 280);
  roundAt(cr, 580, 290, 190, ui::mint, "plus");
  arrow(cr, 400, 250, 500, 250);
  // Painted last so that the paw lies over the button; the other tutorial pages point at their
  // targets the same way, though tutorialEdit adds its palette afterwards.
  pointer(cr, 590, 300);
}

void tutorialDelete(cairo_t* cr) {
  page(cr);
  characterCard(cr, 260, 130, 320);
  // The card ends at x = 580 and starts at y = 130, so this button sits on its top right corner.
  // tutorialEdit uses the same places.
  roundAt(cr, 560, 170, 110, ui::coral, "close");
  pointer(cr, 566, 176);
}

void tutorialEdit(cairo_t* cr) {
  page(cr);
  characterCard(cr, 260, 130, 320);
  roundAt(cr, 560, 170, 110, ui::sky, "pencil");
  pointer(cr, 566, 176);
  placeGlyph(cr, "palette", 150, 420, 120);
}

void tutorialDrag(cairo_t* cr) {
  page(cr);
  cairo_save(cr);
  cairo_translate(cr, 90, 170);
  cairo_scale(cr, 2.2, 2.2);
  glyph("heart")(cr);
  cairo_restore(cr);
  arrow(cr, 300, 280, 560, 320);
  cairo_save(cr);
  cairo_translate(cr, 520, 250);
  cairo_scale(cr, 220.0 / 100, 220.0 / 100);
  glyph("bin")(cr);
  cairo_restore(cr);
  // The middle of the heart's box: it starts at (90, 170), and half of 100 units at scale 2.2 is
  // 110.
  pointer(cr, 200, 280);
}

// A tall 800 x 1000 panel: a card shaded from `top` to `bottom` under a
// scalloped `band` header, with the round `icon` button on its top edge.
void headedPanel(cairo_t* cr, Rgb top, Rgb bottom, Rgb band, const char* icon) {
  const double w = 800, h = 1000;
  // The box is already 10 lower than the panel and the shadow moves it 10 more, so it shows mostly
  // below the bottom edge.
  softShadow(cr, [&] { roundedRect(cr, 30, 70, w - 60, h - 100, 70); }, 0, 10, 16, 0.3);
  roundedRect(cr, 30, 60, w - 60, h - 100, 70);
  gradientOutline(cr, top, bottom, 60, h - 40, 7);
  cairo_save(cr);
  roundedRect(cr, 30, 60, w - 60, h - 100, 70);
  // Keeps the square-cornered band and its scallops inside the panel's rounded corners.
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, 200);
  setColor(cr, band);
  cairo_fill(cr);
  // Circles of radius 25 set 50 apart just touch, so their lower halves form the scalloped edge
  // down to y = 225.
  for (double x = 50; x < w; x += 50) {
    circlePath(cr, x, 200, 25);
    setColor(cr, band);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The band has covered the inner half of the outline, so the outline is drawn again on top,
  // outside the clip.
  roundedRect(cr, 30, 60, w - 60, h - 100, 70);
  strokeOutline(cr, 7);
  roundAt(cr, w / 2, 64, 150, ui::white, icon);
}

void settingsPanel(cairo_t* cr) {
  const double w = 800;
  headedPanel(cr, hex(0xfbf7ff), hex(0xf1e8ff), ui::lilac, "settings");
  // Icons and colours are matched by index, so both arrays need an entry for each row of the loop.
  const char* icons[] = {"music", "sound", "language"};
  const Rgb colours[] = {ui::pink, ui::sky, ui::mint};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 300, 490 and 680; each is 140 high, which leaves gaps of 50.
    double y = 300 + i * 190;
    roundedRect(cr, 80, y, w - 160, 140, 50);
    fillOutline(cr, ui::white, 5);
    roundAt(cr, 170, y + 70, 130, colours[i], icons[i]);
  }
}

void termsPanel(cairo_t* cr) {
  const double w = 800;
  headedPanel(cr, hex(0xf6fffb), hex(0xe6f8ef), ui::mint, "privacy");
  // The paper the terms are written on.
  cairo_save(cr);
  // Moving to (400, 600), rotating and moving back tilts the paper slightly about that point
  // instead of the canvas corner.
  cairo_translate(cr, w / 2, 600);
  cairo_rotate(cr, -0.01);
  cairo_translate(cr, -w / 2, -600);
  roundedRect(cr, 90, 270, w - 180, 580, 20);
  fillOutline(cr, hex(0xfffdf6), 5);
  // Gathers ten lines, from y = 330 to 780, into one path for the single stroke below.
  for (double y = 330; y < 830; y += 50) {
    cairo_move_to(cr, 120, y);
    cairo_line_to(cr, w - 120, y);
  }
  setColor(cr, ui::sky, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the restore, so the heart stays upright; it overlaps the paper's lower right
  // corner.
  heartPath(cr, w - 120, 860, 70);
  fillOutline(cr, ui::pink, 5);
}

void appIcon(cairo_t* cr, double size) {
  // Measurements here are fractions of `size`, so the same design serves each icon size: the
  // radius is 10.56 at 48 and 112.64 at 512.
  double r = size * 0.22;
  roundedRect(cr, 0, 0, size, size, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, size, size);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.84, 0.92);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.86, 0.8, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.86, 1.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  roundedRect(cr, 0, 0, size, size, r);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3 + 0.3;
    circlePath(cr, size * (0.5 + 0.42 * std::cos(a)), size * (0.5 + 0.42 * std::sin(a)), size * 0.05);
    fillOnly(cr, ui::white, 0.55);
  }
  cairo_restore(cr);
  // Centred 2% below the middle at 94% of the size, the emblem's box runs from 5% to 99% of the
  // height.
  emblemAt(cr, size / 2, size * 0.52, size * 0.94, 1.0);
}

std::vector<Picture> frames(const std::string& base, double w, double h, int count,
                            void (*draw)(cairo_t*, int, int)) {
  std::vector<Picture> pictures;
  // Names run from base_0 to base_(count - 1), and `draw` gets the index and the total. introFrame
  // and tapFrame divide by the total less one, so count must be at least 2 for them. The lambda
  // holds k and count by reference, so it must not be kept beyond its render call.
  for (int k = 0; k < count; ++k)
    pictures.push_back(render(base + "_" + std::to_string(k), w, h, 1,
                              [&](cairo_t* cr) { draw(cr, k, count); }));
  return pictures;
}

}  // namespace

void addShell(Registry& registry) {
  registry.add("Sprites/shell/logo", [] {
    return std::vector{render("logo", 600, 600, 1, [](cairo_t* cr) { emblemAt(cr, 300, 300, 600, 1.0); })};
  });
  registry.add("Sprites/shell/logoCinta", [] {
    Picture p = render("logoCinta", 800, 200, 1, namePlate);
    // The 170-unit side borders take in the ribbon tails and the plate's ends, so these keep their
    // shape when the middle is stretched.
    p.border = {170, 60, 170, 60};
    return std::vector{std::move(p)};
  });
  registry.add("Sprites/shell/intro", [] { return frames("intro", 600, 600, 8, introFrame); });
  registry.add("Sprites/shell/tap", [] { return frames("tap", 200, 200, 6, tapFrame); });
  registry.add("Sprites/shell/loading", [] { return frames("loading", 200, 200, 8, loadingFrame); });
  registry.add("Sprites/shell/tutorial", [] {
    // The order here sets the page order and the number in each picture's name; the loop's bound
    // of 4 has to match this list.
    const SceneDrawing pages[] = {tutorialSave, tutorialDelete, tutorialEdit, tutorialDrag};
    std::vector<Picture> pictures;
    for (int i = 0; i < 4; ++i) pictures.push_back(render("tutorial_" + std::to_string(i), 800, 600, 1, pages[i]));
    return pictures;
  });
  registry.add("Sprites/shell/settings", [] { return std::vector{render("settings", 800, 1000, 1, settingsPanel)}; });
  registry.add("Sprites/shell/terms", [] { return std::vector{render("terms", 800, 1000, 1, termsPanel)}; });
  for (int size : {48, 128, 256, 512}) {
    // name is local to each pass of the loop, so the drawing callback below takes its own copy of
    // it and of size.
    std::string name = "icon" + std::to_string(size);
    // Installed as the desktop's icons, which are read as PNG files.
    registry.add(
        "Sprites/shell/" + name,
        [name, size] { return std::vector{render(name, size, size, 1, [size](cairo_t* cr) { appIcon(cr, size); })}; },
        AtlasFormat::Png);
  }
}

}  // namespace artgen::world

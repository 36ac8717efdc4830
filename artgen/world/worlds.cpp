// The bubble minigame's art: the five world pictures "Sprites/mundos" (mundos_k
// for the world of index k), the select button's two looks, the locked-world
// overlay, the bubbles of each world "Sprites/burbujas/<world>" (one picture per
// kind: a themed object inside a glossy bubble) and the pop frames.
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/art.h"
#include "world/backgrounds.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/tiles.h"
#include "world/worlds.h"

namespace artgen::world {
namespace {

constexpr double L = kGlyphLine;  // objects are drawn in the 100-unit glyph square

// Draws a pair of eyes, gap units either side of cx. The white highlight is shifted by (-1.2,
// -1.6) on both eyes instead of being mirrored by s, so the two look lit from the same upper left
// side.
void dotEyes(cairo_t* cr, double cx, double cy, double gap, Rgb c) {
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, cx + s * gap, cy, 3.6, 4.6);
    fillOnly(cr, c);
    circlePath(cr, cx + s * gap - 1.2, cy - 1.6, 1.3);
    fillOnly(cr, ui::white);
  }
}

// ---- PastelGoth ----
void bat(cairo_t* cr) {
  // The outline starts at the top middle, runs round the left wing to (50, 66) and returns along
  // the right one. The right half mirrors the left, x becoming 100 - x, as with (16, 60) and (84,
  // 60), so move points in pairs.
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 40);
  cairo_curve_to(cr, 36, 26, 16, 28, 8, 40);
  cairo_curve_to(cr, 16, 44, 18, 52, 16, 60);
  cairo_curve_to(cr, 24, 54, 30, 58, 32, 64);
  cairo_curve_to(cr, 38, 58, 44, 60, 50, 66);
  cairo_curve_to(cr, 56, 60, 62, 58, 68, 64);
  cairo_curve_to(cr, 70, 58, 76, 54, 84, 60);
  cairo_curve_to(cr, 82, 52, 84, 44, 92, 40);
  cairo_curve_to(cr, 84, 28, 64, 26, 50, 40);
  cairo_close_path(cr);
  fillOutline(cr, hex(0x6f5a8e), L);
  circlePath(cr, 50, 50, 15);
  fillOutline(cr, hex(0x8a74ab), L);
  polygonPath(cr, {39, 42, 40, 28, 47, 37});
  polygonPath(cr, {61, 42, 60, 28, 53, 37});
  fillOutline(cr, hex(0x8a74ab), L);
  dotEyes(cr, 50, 50, 6, ui::white);
  polygonPath(cr, {46, 57, 48, 62, 50, 57});
  fillOnly(cr, ui::white);
}

void ghost(cairo_t* cr) {
  cairo_new_path(cr);
  // The first two curves make the body; the last three form the wavy hem back to (24, 80), with
  // control points swinging between y 74 and 86.
  cairo_move_to(cr, 24, 80);
  cairo_curve_to(cr, 20, 50, 26, 18, 50, 18);
  cairo_curve_to(cr, 74, 18, 80, 50, 76, 80);
  cairo_curve_to(cr, 70, 74, 66, 86, 58, 80);
  cairo_curve_to(cr, 54, 76, 46, 76, 42, 80);
  cairo_curve_to(cr, 34, 86, 30, 74, 24, 80);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xfbf6ff), L);
  dotEyes(cr, 50, 46, 10, outlineColor());
  ellipsePath(cr, 50, 58, 5, 4);
  fillOnly(cr, outlineColor());
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 18, 54, 5, 3);
    fillOnly(cr, ui::pink, 0.8);
  }
}

void skullBow(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 60);
  cairo_curve_to(cr, 18, 40, 28, 18, 50, 18);
  cairo_curve_to(cr, 72, 18, 82, 40, 70, 60);
  cairo_line_to(cr, 66, 74);
  cairo_line_to(cr, 34, 74);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xf3eefa), L);
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 12, 46, 7, 8);
    fillOnly(cr, hex(0x5b4a72));
  }
  polygonPath(cr, {47, 58, 53, 58, 50, 53});
  fillOnly(cr, hex(0x5b4a72));
  // The tooth lines end at y 74, the jaw's bottom edge, so a change to the jaw has to move them
  // too.
  for (double x : {42.0, 50.0, 58.0}) {
    cairo_move_to(cr, x, 66);
    cairo_line_to(cr, x, 74);
  }
  strokeOutline(cr, 2.5);
  // A pink bow on top.
  for (double s : {-1.0, 1.0}) {
    // s flips the triangle about x = 68, so the two loops share the point (68, 24); the knot drawn
    // afterwards hides where they meet.
    polygonPath(cr, {68, 24, 68 + s * 14, 14, 68 + s * 14, 34});
    fillOutline(cr, ui::pink, 3.5);
  }
  circlePath(cr, 68, 24, 4);
  fillOutline(cr, ui::pinkDeep, 3);
}

void potion(cairo_t* cr) {
  roundedRect(cr, 42, 14, 16, 10, 3);
  fillOutline(cr, hex(0xc99a6b), L);
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 24);
  cairo_line_to(cr, 44, 38);
  cairo_curve_to(cr, 22, 44, 20, 82, 50, 84);
  cairo_curve_to(cr, 80, 82, 78, 44, 56, 38);
  cairo_line_to(cr, 56, 24);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xe9defa), L);
  cairo_save(cr);
  // The flask is traced a second time, now as a clip, so that the plain rectangle from y 56 down
  // takes on the flask's rounded sides. The two traces must stay identical, or the liquid would
  // spill over the glass or fall short of it.
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 24);
  cairo_line_to(cr, 44, 38);
  cairo_curve_to(cr, 22, 44, 20, 82, 50, 84);
  cairo_curve_to(cr, 80, 82, 78, 44, 56, 38);
  cairo_line_to(cr, 56, 24);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 56, 100, 40);
  fillOnly(cr, hex(0xd08cf0));
  circlePath(cr, 42, 66, 4);
  circlePath(cr, 56, 72, 3);
  fillOnly(cr, ui::white, 0.7);
  cairo_restore(cr);
  heartPath(cr, 50, 58, 12);
  fillOnly(cr, ui::pinkDeep);
}

// ---- Asian ----
void onigiri(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 18);
  cairo_curve_to(cr, 62, 18, 86, 62, 82, 74);
  cairo_curve_to(cr, 78, 84, 22, 84, 18, 74);
  cairo_curve_to(cr, 14, 62, 38, 18, 50, 18);
  cairo_close_path(cr);
  fillOutline(cr, ui::white, L);
  // The strip reaches y 84 while the rice's bottom curve goes no lower than 81.5, so it covers the
  // lower edge and looks wrapped around it.
  roundedRect(cr, 34, 58, 32, 26, 3);
  fillOutline(cr, hex(0x3f5a4a), L);
  dotEyes(cr, 50, 46, 9, outlineColor());
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 16, 52, 4, 2.5);
    fillOnly(cr, ui::pink);
  }
}

void lantern(cairo_t* cr) {
  cairo_move_to(cr, 50, 8); cairo_line_to(cr, 50, 18);
  strokeOutline(cr, 3);
  roundedRect(cr, 38, 16, 24, 8, 3);
  fillOutline(cr, hex(0x3b3042), L);
  ellipsePath(cr, 50, 50, 30, 28);
  // The colour range 22 to 78 is the ellipse's own top and bottom, 50 - 28 and 50 + 28; keep it in
  // step with the radius.
  gradientOutline(cr, hex(0xff8a7a), hex(0xd94a4a), 22, 78, L);
  ellipsePath(cr, 50, 50, 15, 27);
  setColor(cr, darker(hex(0xd94a4a), 0.2), 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  roundedRect(cr, 38, 76, 24, 8, 3);
  fillOutline(cr, hex(0x3b3042), L);
  cairo_move_to(cr, 50, 84); cairo_line_to(cr, 50, 94);
  setColor(cr, ui::gold); cairo_set_line_width(cr, 5); cairo_stroke(cr);
  ellipsePath(cr, 40, 38, 6, 4);
  fillOnly(cr, ui::white, 0.6);
}

void fan(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 78);
  // With y pointing down, angles between pi and 2 pi lie above the pivot. The span of 0.76 pi,
  // about 137 degrees, is centred on 1.5 pi, which is straight up, so the fan opens evenly to both
  // sides.
  cairo_arc(cr, 50, 78, 44, M_PI * 1.12, M_PI * 1.88);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xfff0dc), L);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 78);
  cairo_arc(cr, 50, 78, 44, M_PI * 1.12, M_PI * 1.88);
  cairo_close_path(cr);
  // The same sector serves as a clip, so the rib strokes stop at the edge of the fan.
  cairo_clip(cr);
  circlePath(cr, 50, 50, 11);
  fillOnly(cr, hex(0xd94a4a));
  // Nine ribs split the span into eight equal parts, the first and last lying on the sector's
  // straight edges. For i = 4 the angle is 1.5 pi and the rib ends at (50, 34).
  for (int i = 0; i <= 8; ++i) {
    double a = M_PI * (1.12 + 0.76 * i / 8);
    cairo_move_to(cr, 50, 78);
    cairo_line_to(cr, 50 + 44 * std::cos(a), 78 + 44 * std::sin(a));
  }
  setColor(cr, hex(0xe2b34a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  circlePath(cr, 50, 78, 5);
  fillOutline(cr, ui::gold, 3);
  cairo_move_to(cr, 50, 82);
  cairo_curve_to(cr, 46, 90, 54, 92, 50, 96);
  setColor(cr, ui::pinkDeep); cairo_set_line_width(cr, 3); cairo_stroke(cr);
}

void sakura(cairo_t* cr) {
  // The five petals are collected in one path and painted once after the loop. Cairo stores path
  // points already transformed, so they survive the restore that undoes the rotation, and
  // cairo_new_sub_path starts a petal without discarding the earlier ones as cairo_new_path would.
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, i * 2 * M_PI / 5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -22, -12, -18, -38, -6, -38);
    cairo_line_to(cr, 0, -32);
    cairo_line_to(cr, 6, -38);
    cairo_curve_to(cr, 18, -38, 22, -12, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  fillOutline(cr, hex(0xffc6dc), L);
  circlePath(cr, 50, 50, 8);
  fillOnly(cr, hex(0xf06aa6));
  for (int i = 0; i < 5; ++i) {
    // Petal 0 points up but angle 0 points right, so a quarter turn is taken off to put dot i on
    // the axis of petal i; dot 0 lands at (50, 37).
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    circlePath(cr, 50 + 13 * std::cos(a), 50 + 13 * std::sin(a), 2.5);
  }
  fillOnly(cr, ui::gold);
}

// ---- Cyberpunk ----
void chip(cairo_t* cr) {
  // The legs are full lines across the chip at 32, 44, 56 and 68, drawn dark at width 9 and then
  // light at width 4, which leaves a dark edge of 2.5 on both sides. The dark pass has to finish
  // first, or it would cut across light lines at the crossings. The body painted later hides the
  // middle, leaving the stubs outside 24 to 76.
  for (int i = 0; i < 4; ++i) {
    double p = 32 + i * 12;
    cairo_move_to(cr, p, 14); cairo_line_to(cr, p, 86);
    cairo_move_to(cr, 14, p); cairo_line_to(cr, 86, p);
  }
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 9); cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double p = 32 + i * 12;
    cairo_move_to(cr, p, 16); cairo_line_to(cr, p, 84);
    cairo_move_to(cr, 16, p); cairo_line_to(cr, 84, p);
  }
  setColor(cr, hex(0xb9c4d6)); cairo_set_line_width(cr, 4); cairo_stroke(cr);
  roundedRect(cr, 24, 24, 52, 52, 8);
  fillOutline(cr, hex(0x2b2f5a), L);
  roundedRect(cr, 34, 34, 32, 32, 5);
  fillOutline(cr, hex(0x27e3f0), 3);
  heartPath(cr, 50, 50, 16);
  fillOnly(cr, hex(0xff3fa6));
}

void robot(cairo_t* cr) {
  cairo_move_to(cr, 50, 22); cairo_line_to(cr, 50, 10);
  strokeOutline(cr, 4);
  circlePath(cr, 50, 10, 5);
  fillOutline(cr, hex(0xff3fa6), 3);
  roundedRect(cr, 20, 22, 60, 52, 16);
  gradientOutline(cr, hex(0xe6ecf5), hex(0xb9c4d6), 22, 74, L);
  roundedRect(cr, 28, 32, 44, 28, 10);
  fillOutline(cr, hex(0x141629), 3);
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 10, 44, 5, 6);
    fillOnly(cr, hex(0x7dffea));
  }
  cairo_move_to(cr, 44, 53);
  cairo_curve_to(cr, 47, 56, 53, 56, 56, 53);
  setColor(cr, hex(0x7dffea)); cairo_set_line_width(cr, 2.5); cairo_stroke(cr);
  // The side pieces span x 11 to 21 and 79 to 89, so they overlap the head's edges at 20 and 80 by
  // one unit and leave no gap.
  for (double s : {-1.0, 1.0}) {
    roundedRect(cr, 50 + s * 34 - 5, 38, 10, 20, 4);
    fillOutline(cr, hex(0xff3fa6), 3);
  }
  roundedRect(cr, 34, 74, 32, 12, 4);
  fillOutline(cr, hex(0xb9c4d6), L);
}

void bolt(cairo_t* cr) {
  roundPolygonPath(cr, {58, 10, 24, 56, 46, 56, 38, 90, 76, 40, 54, 40});
  // The gradient's 10 and 90 are the heights of the first and fourth corners, the top and bottom
  // of the shape.
  gradientOutline(cr, hex(0xfff59a), hex(0xffc83a), 10, 90, L);
  polygonPath(cr, {54, 20, 34, 50, 42, 50});
  fillOnly(cr, ui::white, 0.6);
}

void headphones(cairo_t* cr) {
  cairo_new_path(cr);
  // From pi to 2 pi is the upper half circle when y points down, running from (20, 54) over (50,
  // 24) to (80, 54). The ear pieces, drawn later from y 46 to 80, cover both ends of the band.
  cairo_arc(cr, 50, 54, 30, M_PI, 2 * M_PI);
  band(cr, 9, hex(0xff3fa6));
  for (double s : {-1.0, 1.0}) {
    roundedRect(cr, 50 + s * 30 - 11, 46, 22, 34, 9);
    fillOutline(cr, hex(0x2b2f5a), L);
    roundedRect(cr, 50 + s * 30 - 5, 52, 10, 22, 4);
    fillOnly(cr, hex(0x27e3f0));
  }
  heartPath(cr, 50, 62, 14);
  fillOnly(cr, hex(0x7dffea));
}

// ---- RockStar ----
void guitar(cairo_t* cr) {
  cairo_save(cr);
  // The guitar is laid out upright and tilted as a whole: moving (50, 50) to the origin, turning
  // by 0.6 radians, about 34 degrees clockwise, and moving back keeps the middle of the glyph
  // square in place. The neck is drawn before the body so that the body overlaps its lower end.
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, 0.6);
  cairo_translate(cr, -50, -50);
  roundedRect(cr, 45, 6, 10, 46, 3);
  fillOutline(cr, hex(0x8a5a3c), L);
  roundedRect(cr, 42, 2, 16, 12, 4);
  fillOutline(cr, hex(0x2d2a2e), L);
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 46);
  cairo_curve_to(cr, 30, 40, 22, 56, 32, 64);
  cairo_curve_to(cr, 20, 72, 28, 96, 50, 94);
  cairo_curve_to(cr, 72, 96, 80, 72, 68, 64);
  cairo_curve_to(cr, 78, 56, 70, 40, 50, 46);
  cairo_close_path(cr);
  gradientOutline(cr, hex(0xff6b7f), hex(0xd6334a), 42, 96, L);
  circlePath(cr, 50, 72, 7);
  fillOutline(cr, hex(0x2d2a2e), 3);
  roundedRect(cr, 42, 82, 16, 5, 2);
  fillOnly(cr, hex(0x2d2a2e));
  // The strings go on last because they run over the dark circle; they end at y 84, within the bar
  // that spans 82 to 87.
  for (double x : {48.0, 52.0}) {
    cairo_move_to(cr, x, 10); cairo_line_to(cr, x, 84);
  }
  setColor(cr, ui::white); cairo_set_line_width(cr, 1.2); cairo_stroke(cr);
  cairo_restore(cr);
}

void microphone(cairo_t* cr) {
  roundedRect(cr, 44, 50, 12, 40, 5);
  fillOutline(cr, hex(0x2d2a2e), L);
  circlePath(cr, 50, 34, 22);
  gradientOutline(cr, hex(0xf2f2f2), hex(0xa8adb8), 12, 56, L);
  // Five lines in both directions, 7 units apart, make the grille. The outer horizontal ones end
  // 18 across and 14 up or down from the centre, a distance of 22.8 against the radius of 22, so
  // the circle is stroked again afterwards to cover their ends.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 32, 34 + i * 7); cairo_line_to(cr, 68, 34 + i * 7);
    cairo_move_to(cr, 50 + i * 7, 14); cairo_line_to(cr, 50 + i * 7, 54);
  }
  setColor(cr, hex(0x8a8f9a), 0.7); cairo_set_line_width(cr, 1.5); cairo_stroke(cr);
  circlePath(cr, 50, 34, 22);
  strokeOutline(cr, L);
  roundedRect(cr, 40, 54, 20, 6, 2);
  fillOutline(cr, hex(0xffd54a), 3);
  ellipsePath(cr, 42, 24, 6, 4);
  fillOnly(cr, ui::white, 0.8);
}

void rockStar(cairo_t* cr) {
  starPath(cr, 50, 52, 40, 18, 5);
  // Asks for rounded corners at the star's points. The setting stays on the context after this
  // function returns; bubble saves and restores the state around the object it draws, which
  // contains it.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  gradientOutline(cr, hex(0xffe98a), hex(0xffc02e), 12, 90, L);
  // Cool star with shades.
  roundedRect(cr, 32, 44, 16, 9, 3);
  roundedRect(cr, 52, 44, 16, 9, 3);
  fillOnly(cr, hex(0x2d2a2e));
  cairo_move_to(cr, 48, 47); cairo_line_to(cr, 52, 47);
  strokeOutline(cr, 2.5);
  cairo_move_to(cr, 44, 62);
  cairo_curve_to(cr, 48, 66, 54, 66, 58, 60);
  strokeOutline(cr, 3);
}

void note(cairo_t* cr) {
  cairo_move_to(cr, 40, 72); cairo_line_to(cr, 40, 22);
  cairo_line_to(cr, 76, 14); cairo_line_to(cr, 76, 64);
  band(cr, 6, hex(0x2d2a2e));
  polygonPath(cr, {40, 22, 76, 14, 76, 26, 40, 34});
  fillOutline(cr, hex(0x2d2a2e), 3);
  // The heads sit 8 units left of the stems at x 40 and 76, level with their lower ends. With a
  // half width of 11 they cover those ends, which is why they are painted after the stems.
  for (auto [x, y] : {std::pair{32.0, 72.0}, {68.0, 64.0}}) {
    ellipsePath(cr, x, y, 11, 8.5);
    fillOutline(cr, hex(0xd6334a), L);
    ellipsePath(cr, x - 3, y - 3, 4, 2.5);
    fillOnly(cr, ui::white, 0.7);
  }
}

// ---- Princess ----
void gem(cairo_t* cr) {
  roundPolygonPath(cr, {30, 30, 70, 30, 86, 46, 50, 88, 14, 46});
  gradientOutline(cr, hex(0xe3f7ff), hex(0x9fd2ff), 30, 88, L);
  // The shading and the facet lines reuse corners of the outline, such as (14, 46) and (50, 88),
  // so moving a corner means changing them together.
  polygonPath(cr, {14, 46, 86, 46, 50, 88});
  fillOnly(cr, hex(0x7fbff2), 0.55);
  cairo_move_to(cr, 14, 46); cairo_line_to(cr, 86, 46);
  cairo_move_to(cr, 38, 30); cairo_line_to(cr, 32, 46); cairo_line_to(cr, 50, 88);
  cairo_move_to(cr, 62, 30); cairo_line_to(cr, 68, 46); cairo_line_to(cr, 50, 88);
  strokeOutline(cr, 2.5);
  sparkle(cr, 34, 38, 8);
}

void rose(cairo_t* cr) {
  // The stem begins at y 58, inside the flower head that reaches down to y 64, and is drawn first
  // so the head hides the join.
  cairo_move_to(cr, 50, 58); cairo_curve_to(cr, 46, 72, 54, 80, 50, 94);
  band(cr, 5, hex(0x7fcf8a));
  polygonPath(cr, {50, 76, 66, 66, 70, 76});
  fillOutline(cr, hex(0x9be0a6), 3);
  circlePath(cr, 50, 40, 24);
  fillOutline(cr, hex(0xff8fb8), L);
  cairo_new_path(cr);
  cairo_arc(cr, 50, 40, 14, M_PI * 0.1, M_PI * 1.6);
  // Without a new sub-path, cairo_arc would join the end of the first arc to the start of the
  // second with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 52, 38, 7, M_PI * 0.9, M_PI * 2.4);
  setColor(cr, hex(0xd0679a)); cairo_set_line_width(cr, 3); cairo_stroke(cr);
  ellipsePath(cr, 40, 30, 5, 3);
  fillOnly(cr, ui::white, 0.6);
}

// One world's look and contents, shared by its world picture and its bubbles. The position in
// objects gives a bubble its picture number and, for the first four, its spot around the window,
// so reordering changes both. The name goes into the bubbles' picture names and also switches on
// the extra bats in worldPicture.
struct WorldArt {
  const char* name;
  Rgb tint;                         // the bubbles' glass colour
  std::vector<Glyph> objects;       // one per bubble kind
  // Used directly as an index into backgroundDrawings(), so it must name an existing entry.
  int background;                   // the backdrop of the world picture (fondo_n)
  Rgb ring;
  double top;                       // backdrop height (canvas units) at the top of the window
};

// Builds the table on the first call and keeps it for the life of the program, so callers may hold
// references into it. The glyph() lookups for crown and wand also wait until then. A world's
// position in the list is the number in its mundos_ picture name.
const std::vector<WorldArt>& worldArts() {
  static const std::vector<WorldArt> arts = {
      {"PastelGoth", hex(0xd9c4ff), {bat, ghost, skullBow, potion}, 8, hex(0xb08ce6), 560},
      {"Asian", hex(0xffc9d6), {onigiri, lantern, fan, sakura}, 9, hex(0xe56a6a), 330},
      {"Cyberpunk", hex(0x9ff3ff), {chip, robot, bolt, headphones}, 10, hex(0x27c4e0), 640},
      {"RockStar", hex(0xffd0a0), {guitar, microphone, rockStar, note}, 11, hex(0xd6334a), 560},
      {"Princess", hex(0xffd6ec), {glyph("crown"), gem, glyph("wand"), rose}, 5, hex(0xf6b3d2), 330},
  };
  return arts;
}

// A glossy soap bubble of radius r around (c, c) with `object` inside.
void bubble(cairo_t* cr, double box, Rgb tint, Glyph object) {
  // For a box of 256 the radius is 115.2, which leaves 12.8 units free on every side for the rim's
  // stroke.
  double c = box / 2, r = box * 0.45, line = outlineFor(box) * 0.6;
  // The gradient starts from a small circle up and left of the centre, so the whitest spot sits
  // there. Opacity falls to 0.35 at 60 percent and climbs to 0.75 at the edge, which keeps the
  // middle clear and makes the glass look thicker at the rim.
  cairo_pattern_t* glass = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.35, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(glass, 0.6, tint.r, tint.g, tint.b, 0.35);
  cairo_pattern_add_color_stop_rgba(glass, 1, tint.r * 0.9, tint.g * 0.85, tint.b, 0.75);
  circlePath(cr, c, c, r);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this one can be released as soon as the fill is
  // done.
  cairo_pattern_destroy(glass);
  cairo_save(cr);
  // Fits the object's 100-unit square into 1.42 r, close to the largest square inside the circle,
  // since its half side of 0.71 r puts the corners about on the rim. The vertical offset of 0.69 r
  // instead of 0.71 r sets the object slightly low.
  cairo_translate(cr, c - r * 0.71, c - r * 0.69);
  cairo_scale(cr, r * 1.42 / 100, r * 1.42 / 100);
  object(cr);
  cairo_restore(cr);
  // Rainbow sheen along the lower rim, then the rim, then the glints.
  cairo_new_path(cr);
  // With y pointing down this arc runs from 18 to 135 degrees, along the lower right and bottom.
  // The linear gradient below goes from the right edge to the lower left, so its colours change
  // along the stroke.
  cairo_arc(cr, c, c, r * 0.9, M_PI * 0.1, M_PI * 0.75);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(c + r, c, c - r, c + r);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 0.6, 0.9, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 0.7, 0.9, 0.6);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 0.95, 0.6, 0.6);
  cairo_set_source(cr, sheen);
  cairo_set_line_width(cr, r * 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(sheen);
  circlePath(cr, c, c, r);
  setColor(cr, darker(tint, 0.45), 0.9);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Angles 1.1 pi to 1.45 pi lie in the upper left, on the same side as the bright spot of the
  // glass.
  cairo_arc(cr, c, c, r * 0.78, M_PI * 1.1, M_PI * 1.45);
  setColor(cr, ui::white, 0.9);
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circlePath(cr, c - r * 0.3, c - r * 0.78, r * 0.06);
  fillOnly(cr, ui::white, 0.9);
}

// Frame k of the pop: a white flash, then the rim breaks into little outlined
// droplets that fly out, shrink and fade, with sparkles in the middle.
void popFrame(cairo_t* cr, double box, int k, int frames) {
  // t runs from 0 on the first frame to 1 on the last, so frames must be at least 2 to avoid
  // dividing by zero. With 6 frames, k = 3 gives t = 0.6: the ring radius is 0.382 of the box and
  // alpha is 0.58.
  double c = box / 2, t = double(k) / (frames - 1);
  double r = box * (0.28 + 0.17 * t);
  double alpha = 1 - t * 0.7;
  if (k <= 1) {
    circlePath(cr, c, c, box * (0.38 + 0.04 * k));
    setColor(cr, ui::white, k == 0 ? 0.75 : 0.35);
    cairo_fill(cr);
  }
  const Rgb colours[3] = {hex(0xbfe6ff), ui::pink, ui::lilac};
  int drops = 10;
  for (int i = 0; i < drops; ++i) {
    // The drops stand 36 degrees apart, and the whole ring turns by up to 0.25 radians over the
    // animation. Odd drops fly at the full radius and even ones stay closer in and smaller, which
    // breaks up the circle.
    double a = i * 2 * M_PI / drops + t * 0.25;
    double d = r * (i % 2 ? 1.0 : 0.86);
    // In a 256 box an odd drop shrinks from a radius of about 11.5 to 3.8; the factor stays
    // positive because t stops at 1.
    double dr = box * (0.045 - 0.03 * t) * (i % 2 ? 1.0 : 0.75);
    circlePath(cr, c + d * std::cos(a), c + d * std::sin(a), dr);
    setColor(cr, colours[i % 3], alpha);
    // Filling with preserve keeps the circle as the current path, so the stroke below can outline
    // it without tracing it again.
    cairo_fill_preserve(cr);
    setColor(cr, outlineColor(), alpha);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    // The sparkles start on the diagonals and turn by one radian in total, four times as far as
    // the drops.
    double a = i * M_PI / 2 + M_PI / 4 + t;
    sparkle(cr, c + r * 0.55 * std::cos(a), c + r * 0.55 * std::sin(a), box * 0.09 * (1 - t * 0.5), alpha);
  }
  starPath(cr, c, c, box * 0.12 * (1 - t * 0.6), box * 0.05 * (1 - t * 0.6), 5, t);
  setColor(cr, ui::lemon, alpha);
  cairo_fill_preserve(cr);
  setColor(cr, outlineColor(), alpha);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A world picture: the world's backdrop in a round window with a ring in its
// colour, the world's bubbles floating around it.
void worldPicture(cairo_t* cr, const WorldArt& art) {
  const double box = kWorldBox, c = box / 2, r = box * 0.4;
  softShadow(cr, [&] { circlePath(cr, c, c + 8, r); }, 0, 6, 12);
  cairo_save(cr);
  circlePath(cr, c, c, r);
  cairo_clip(cr);
  // Scales the backdrop so that its full width matches the window's diameter of 480. The
  // translation then puts row art.top at the window's upper edge. The window is as tall as it is
  // wide, so it shows kCanvasWidth rows from there down, and the backdrop has to reach that far.
  double s = 2 * r / kCanvasWidth;
  cairo_translate(cr, c - r, c - r - art.top * s);
  cairo_scale(cr, s, s);
  backgroundDrawings()[art.background](cr);
  cairo_restore(cr);
  // The string_view makes this compare characters; with two plain char pointers == would compare
  // addresses. The bats come after the restore, so they are placed in picture units, as fractions
  // of the box, and not in the backdrop's scale.
  if (std::string_view(art.name) == "PastelGoth") {
    // Little bats flit across the starry backdrop.
    for (auto [x, y, size] : {std::tuple{0.36, 0.36, 70.0}, {0.6, 0.28, 54.0}, {0.52, 0.5, 44.0}}) {
      cairo_save(cr);
      cairo_translate(cr, box * x - size / 2, box * y - size / 2);
      cairo_scale(cr, size / 100, size / 100);
      bat(cr);
      cairo_restore(cr);
    }
  }
  // The ring is 26 wide and centred on the window's edge at radius 240, so it spans 227 to 253 and
  // hides the clipped rim of the backdrop. The two outlines follow at r - 13 and r + 13, which is
  // half the ring's width and must change with it.
  circlePath(cr, c, c, r);
  setColor(cr, art.ring);
  cairo_set_line_width(cr, 26);
  cairo_stroke(cr);
  circlePath(cr, c, c, r + 13);
  strokeOutline(cr, 6);
  circlePath(cr, c, c, r - 13);
  strokeOutline(cr, 6);
  circlePath(cr, c, c, r);
  setColor(cr, ui::white, 0.5);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The rows hold centre x, centre y and half the bubble's size, as fractions of the picture. The
  // first gives a 168-unit bubble box centred at (102, 114).
  const double spots[4][3] = {{0.17, 0.19, 0.14}, {0.84, 0.22, 0.12}, {0.15, 0.82, 0.11}, {0.83, 0.8, 0.15}};
  // There are four spots, so objects past the fourth are not shown here, though addWorlds still
  // renders a bubble picture for them.
  for (size_t i = 0; i < art.objects.size() && i < 4; ++i) {
    double bx = box * spots[i][0], by = box * spots[i][1], bs = box * spots[i][2] * 2;
    cairo_save(cr);
    cairo_translate(cr, bx - bs / 2, by - bs / 2);
    bubble(cr, bs, art.tint, art.objects[i]);
    cairo_restore(cr);
  }
  sparkle(cr, box * 0.5, box * 0.08, 18);
  sparkle(cr, box * 0.62, box * 0.94, 12);
}

void selectButton(cairo_t* cr, bool unlocked) {
  // These match the 420 x 150 picture that addWorlds renders for the button; change them together.
  const double w = 420, h = 150;
  pill(cr, w, h, unlocked ? ui::mint : ui::grey);
  placeGlyph(cr, unlocked ? "play" : "lock", w / 2, h / 2, h * 0.62);
  if (unlocked) {
    sparkle(cr, w * 0.18, h * 0.5, 14);
    sparkle(cr, w * 0.82, h * 0.5, 14);
  }
}

void lockedOverlay(cairo_t* cr) {
  // The same centre and radius as the window in worldPicture, so that the dark disc lines up when
  // laid over a world picture of the same size.
  const double box = kWorldBox, c = box / 2, r = box * 0.4;
  circlePath(cr, c, c, r);
  setColor(cr, hex(0x3b3042), 0.55);
  cairo_fill(cr);
  placeGlyph(cr, "lock", c, c, box * 0.42);
}

}  // namespace

// Maps names to the drawing functions of this namespace, so code outside can use them although
// they have internal linkage. The names crown and wand are absent because worldArts fetches those
// two through glyph() itself.
const std::vector<GlyphEntry>& sceneGlyphs() {
  static const std::vector<GlyphEntry> table = {
      {"bat", bat}, {"ghost", ghost}, {"skullBow", skullBow}, {"potion", potion},
      {"onigiri", onigiri}, {"lantern", lantern}, {"fan", fan}, {"sakura", sakura},
      {"chip", chip}, {"robot", robot}, {"bolt", bolt}, {"headphones", headphones},
      {"guitar", guitar}, {"microphone", microphone}, {"rockStar", rockStar}, {"note", note},
      {"gem", gem}, {"rose", rose},
  };
  return table;
}

// Pairs resource paths with callables that render their pictures. Within a callable the order of
// the returned vector follows the number at the end of the picture names, so the loops decide both
// at once.
void addWorlds(Registry& registry) {
  registry.add("Sprites/mundos", [] {
    std::vector<Picture> pictures;
    const auto& arts = worldArts();
    for (size_t i = 0; i < arts.size(); ++i)
      pictures.push_back(render("mundos_" + std::to_string(i), kWorldBox, kWorldBox, 1,
                                [&](cairo_t* cr) { worldPicture(cr, arts[i]); }));
    return pictures;
  });
  registry.add("Sprites/mundos/botonSeleccionar", [] {
    std::vector<Picture> pictures;
    // True comes first so that the unlocked look is botonSeleccionar_0 and the locked one
    // botonSeleccionar_1.
    for (bool unlocked : {true, false}) {
      Picture p = render(unlocked ? "botonSeleccionar_0" : "botonSeleccionar_1", 420, 150, 1,
                         [unlocked](cairo_t* cr) { selectButton(cr, unlocked); });
      p.border = {70, 60, 70, 60};
      pictures.push_back(std::move(p));
    }
    return pictures;
  });
  registry.add("Sprites/mundos/bloqueado", [] {
    return std::vector{render("bloqueado", kWorldBox, kWorldBox, 1, lockedOverlay)};
  });
  for (const WorldArt& art : worldArts()) {
    std::string world = art.name;
    // Copies art and world into the callable, because world is a local that ends with this
    // iteration. The names join world and index, so burbujaAsian_2 is the fan.
    registry.add("Sprites/burbujas/" + world, [art, world] {
      std::vector<Picture> pictures;
      for (size_t k = 0; k < art.objects.size(); ++k)
        pictures.push_back(render("burbuja" + world + "_" + std::to_string(k), kBubbleBox, kBubbleBox, 1,
                                  [&](cairo_t* cr) { bubble(cr, kBubbleBox, art.tint, art.objects[k]); }));
      return pictures;
    });
  }
  registry.add("Sprites/burbujas/pop", [] {
    std::vector<Picture> pictures;
    // A constant known at compile time, which lets the inner lambda pass it by value without
    // capturing it; a count computed at run time would have to join k in the capture list.
    const int frames = 6;
    for (int k = 0; k < frames; ++k)
      pictures.push_back(render("pop_" + std::to_string(k), kBubbleBox, kBubbleBox, 1,
                                [k](cairo_t* cr) { popFrame(cr, kBubbleBox, k, frames); }));
    return pictures;
  });
}

}  // namespace artgen::world

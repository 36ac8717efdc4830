// Interface pieces beyond the buttons: the locked-item overlay, panel frames,
// progress bars, and the large pictures of the rewards and the merge board.
//   Sprites/ui/adImage       lock/advert overlay of a locked item button (thumbnail cell size)
//   Sprites/ui/none          the "nothing on this part" entry of an item panel (thumbnail cell size)
//   Sprites/ui/panel         panel frames (nine-slice), several colours
//   Sprites/ui/titulo        ribbon for panel titles (nine-slice)
//   Sprites/ui/barra         bar frame, then the fills (nine-slice)
//   Sprites/ui/moneda        coin
//   Sprites/ui/regalo        gift box, closed then open
//   Sprites/ui/cofre         chest, closed then open
//   Sprites/ui/paquete       pack pictures by the pack's number (paquete_1 .. paquete_6)
//   Sprites/merge/slot       merge board slot, empty then highlighted
//   Sprites/merge/basurero   merge board bin, idle then open
//   Sprites/merge/carga      the spawn button's charge badge
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/glyphs.h"
#include "world/interface.h"
#include "world/paint.h"
#include "world/thumbnails.h"
#include "world/tiles.h"

namespace artgen::world {
namespace {

void glyphAt(cairo_t* cr, const char* name, double cx, double cy, double size) {
  placeGlyph(cr, name, cx, cy, size);
}

// Draws the overlay from back to front: veil, round lock badge, lemon video badge, sparkle. The
// veil's size follows kThumbBox, but the badges sit at fixed coordinates around 128, so a change
// of the box resizes the veil and leaves the badges where they are.
void adImage(cairo_t* cr) {
  const double m = 14, inner = kThumbBox - 2 * m, r = 36;
  // A soft veil over the thumbnail so the item shows through, dimmed.
  roundedRect(cr, m, m, inner, inner, r);
  setColor(cr, hex(0x3b3042), 0.38);
  cairo_fill(cr);
  // A lock badge in the middle and a video badge in the corner.
  circlePath(cr, 128, 124, 54);
  // The gradient runs over the circle's own height, 124 - 54 = 70 to 124 + 54 = 178. Moving or
  // resizing the disc means working these two numbers out again; the same holds for the other
  // gradientOutline calls with literal ends.
  gradientOutline(cr, hex(0xfff3f8), hex(0xf6d9ea), 70, 178, 5);
  glyphAt(cr, "lock", 128, 122, 80);
  // softShadow takes the shape as a callback, and the same rectangle is then built again for the
  // badge itself. Change both together, or the shadow no longer matches.
  softShadow(cr, [&] { roundedRect(cr, 150, 176, 86, 54, 20); }, 0, 3, 4);
  roundedRect(cr, 150, 176, 86, 54, 20);
  gradientOutline(cr, lighter(ui::lemon, 0.3), ui::lemon, 176, 230, 4.5);
  cairo_move_to(cr, 182, 190);
  cairo_line_to(cr, 206, 203);
  cairo_line_to(cr, 182, 216);
  cairo_close_path(cr);
  fillOutline(cr, ui::white, 3.5);
  sparkle(cr, 58, 60, 14);
}

// The panel entry that takes the part off: a soft "no" sign, a ring crossed by
// one bar, in the same line and pastels as the thumbnails around it.
void noneImage(cairo_t* cr) {
  const double c = kThumbBox / 2, r = 78;
  // The disc has radius 78 + 14 = 92, and the ring stroked below covers 64 to 84 from the centre,
  // so a white margin stays outside the ring.
  softShadow(cr, [&] { circlePath(cr, c, c + 4, r + 14); }, 0, 4, 6);
  circlePath(cr, c, c, r + 14);
  fillOutline(cr, ui::white, 5);
  // cairo_arc draws a line from the current point if there is one, so the path is emptied first to
  // keep the ring free of a stray spoke.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r - 4, 0, 2 * M_PI);
  setColor(cr, lighter(ui::pink, 0.2));
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  // Each end lies 0.56 * 78 = 43.7 across and down from the centre, about 61.8 along the diagonal.
  // That stops just short of the ring's inner edge at 64, and the round caps, 10 long, close the
  // gap; square-cut ends would leave a sliver of white.
  cairo_move_to(cr, c - r * 0.56, c + r * 0.56);
  cairo_line_to(cr, c + r * 0.56, c - r * 0.56);
  setColor(cr, lighter(ui::pink, 0.2));
  cairo_set_line_width(cr, 20);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  sparkle(cr, c - 56, c - 60, 12);
}

// Paints one frame in layers: shadow, filled body, dashed inner line, optional header, then gloss
// over everything. The body is inset by 24 on each side, which leaves room inside the picture for
// the shadow.
void panelFrame(cairo_t* cr, double w, double h, Rgb rim, Rgb fill, bool header) {
  const double m = 24, r = 60, line = 6;
  softShadow(cr, [&] { roundedRect(cr, m, m + 8, w - 2 * m, h - 2 * m, r); }, 0, 8, 14, 0.3);
  roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  gradientOutline(cr, lighter(fill, 0.5), fill, m, h - m, line);
  roundedRect(cr, m + 14, m + 14, w - 2 * m - 28, h - 2 * m - 28, r - 12);
  dashedStroke(cr, rim, 6, 18, 12);
  if (header) {
    cairo_save(cr);
    // The clip keeps the header inside the rounded corners. A clip can only shrink until the state
    // is restored, hence the save and restore round this block. cairo_clip also empties the path,
    // so the rectangle below starts afresh.
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, m + 70);
    setColor(cr, rim, 0.85);
    cairo_fill(cr);
    // Circles of radius 20 every 40 units touch each other and form a scalloped lower edge. On a
    // 400 wide frame they run from x = 44 to x = 364; the last would reach 384, and the clip cuts
    // it at the body's edge, 376.
    for (double x = m + 20; x < w - m; x += 40) {
      circlePath(cr, x, m + 70, 20);
      setColor(cr, rim, 0.85);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // The header has painted over the inner half of the body's outline, so the line is stroked
    // again, after the restore so that the clip doesn't cut off its outer half.
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    strokeOutline(cr, line);
  }
  // The gloss covers at most the top 180 units, and on a short frame no more than the body's
  // height. The literal is 180.0 because std::min needs both arguments to be of one type.
  glossBox(cr, m, m, w - 2 * m, std::min(180.0, h - 2 * m), r, 0.35);
}

// Draws the two tails first and the main band over them. The band starts at x = 70 and the left
// tail's inner end is at 80, so the joint is hidden behind the band.
void titleRibbon(cairo_t* cr) {
  const double w = 600;
  for (double s : {-1.0, 1.0}) {
    // s mirrors the tail about the middle. On the left x is 14 and the notch point is 14 + 34 =
    // 48; on the right they are 586 and 552, so both notches cut inwards.
    double x = s < 0 ? 14 : w - 14;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 + s * 220, 60);
    cairo_line_to(cr, x, 66);
    cairo_line_to(cr, x - s * 34, 104);
    cairo_line_to(cr, x, 142);
    cairo_line_to(cr, w / 2 + s * 220, 136);
    cairo_close_path(cr);
    fillOutline(cr, ui::pinkDeep, 5);
  }
  roundedRect(cr, 70, 26, w - 140, 100, 24);
  gradientOutline(cr, lighter(ui::pink, 0.35), ui::pink, 26, 126, 5);
  glossBox(cr, 70, 26, w - 140, 100, 24, 0.4);
  for (double x : {100.0, w - 100}) {
    starPath(cr, x, 76, 12, 5, 5);
    fillOnly(cr, ui::white, 0.9);
  }
}

// Draws the empty bar: an outlined pill with a darker trough in it. The trough is the same
// rectangle that barFill paints, so a fill laid over the frame at the same size covers it exactly.
// Change the two together.
void barFrame(cairo_t* cr) {
  const double w = 600, h = 90;
  softShadow(cr, [&] { roundedRect(cr, 10, 14, w - 20, h - 24, 33); }, 0, 4, 5);
  roundedRect(cr, 10, 10, w - 20, h - 24, 33);
  fillOutline(cr, hex(0xf1e6f3), 6);
  // Radius 23 is half the trough's height, 90 - 44 = 46, which makes the ends full half circles.
  roundedRect(cr, 22, 20, w - 44, h - 44, 23);
  setColor(cr, hex(0xd9c9dd));
  cairo_fill(cr);
}

void barFill(cairo_t* cr, Rgb c) {
  const double w = 600, h = 90;
  roundedRect(cr, 22, 20, w - 44, h - 44, 23);
  gradientOutline(cr, lighter(c, 0.35), c, 20, h - 24, 0);
  roundedRect(cr, 34, 25, w - 68, 12, 6);
  fillOnly(cr, ui::white, 0.5);
  // Candy stripes.
  cairo_save(cr);
  roundedRect(cr, 22, 20, w - 44, h - 44, 23);
  cairo_clip(cr);
  // Each stripe is 20 wide and leans 26 to the left on its way down, with a new one every 46
  // units, so they don't overlap. All go into one path that is filled once, and the clip trims
  // them to the pill.
  for (double x = 0; x < w + 60; x += 46) {
    cairo_move_to(cr, x, 20);
    cairo_line_to(cr, x + 20, 20);
    cairo_line_to(cr, x - 6, h - 24);
    cairo_line_to(cr, x - 26, h - 24);
    cairo_close_path(cr);
  }
  setColor(cr, ui::white, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
}

void bigCoin(cairo_t* cr) {
  const double c = 64;
  // A darker disc 4 units lower shows as a crescent under the face and gives the coin its
  // thickness. It reaches 64 + 4 + 54 = 122, still inside the 128 picture.
  circlePath(cr, c, c + 4, 54);
  fillOnly(cr, hex(0xd9962b));
  circlePath(cr, c, c, 54);
  gradientOutline(cr, hex(0xffe98a), hex(0xf5b53d), 10, 118, 5);
  circlePath(cr, c, c, 40);
  setColor(cr, hex(0xd9962b));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  glyphAt(cr, "paw", c, c + 2, 58);
  ellipsePath(cr, 44, 34, 12, 6);
  fillOnly(cr, ui::white, 0.7);
}

// Both states share the ground shadow, box, upright ribbon and hearts. The open one adds light
// behind the box and a tilted lid; the closed one has a flat lid and a bow. The order of drawing
// is the order of depth, so the light must come before the box.
void giftBox(cairo_t* cr, bool open) {
  const Rgb box = ui::pink, lid = lighter(ui::pink, 0.25), ribbon = ui::lemon;
  ellipsePath(cr, 200, 372, 130, 18);
  fillOnly(cr, hex(0x4a2f45), 0.15);
  if (open) {
    // The outer stop has zero alpha, and a cairo gradient goes on with its last stop beyond the
    // end circle, so painting the whole surface leaves the rest untouched. The context holds its
    // own reference to the pattern, so it can be destroyed right after the paint.
    cairo_pattern_t* glow = cairo_pattern_create_radial(200, 170, 10, 200, 170, 180);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.75, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.97, 0.75, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 9; ++i) {
      // Nine rays fan from 1.1 to 1.9 pi; y grows downwards in cairo, so these angles point up.
      // For i = 4 the angle is 1.5 pi, straight up. 0.8 * i is worked out first, which keeps the
      // division by 8 from being an integer one.
      double a = M_PI * (1.1 + 0.8 * i / 8);
      cairo_move_to(cr, 200, 190);
      cairo_line_to(cr, 200 + 200 * std::cos(a - 0.06), 190 + 200 * std::sin(a - 0.06));
      cairo_line_to(cr, 200 + 200 * std::cos(a + 0.06), 190 + 200 * std::sin(a + 0.06));
      cairo_close_path(cr);
    }
    setColor(cr, ui::white, 0.45);
    cairo_fill(cr);
  }
  roundedRect(cr, 70, 190, 260, 180, 18);
  gradientOutline(cr, lighter(box, 0.15), darker(box, 0.05), 190, 370, 6);
  cairo_rectangle(cr, 178, 190, 44, 180);
  fillOutline(cr, ribbon, 5);
  if (open) {
    cairo_save(cr);
    // The lid is drawn round its own origin near the left end, and the negative angle lifts the
    // right end: the middle of that end, (230, 0), lands near (317, 20). The ribbon piece is
    // inside the same transform so that it tilts with the lid.
    cairo_translate(cr, 110, 120);
    cairo_rotate(cr, -0.45);
    roundedRect(cr, -60, -30, 290, 60, 14);
    fillOutline(cr, lid, 6);
    cairo_rectangle(cr, 62, -30, 44, 60);
    fillOutline(cr, ribbon, 5);
    cairo_restore(cr);
    // The first element names its type and the braced ones after it take that type; without it the
    // list's type could not be deduced.
    for (auto [x, y, s] : {std::tuple{150.0, 150.0, 20.0}, {250.0, 120.0, 26.0}, {205.0, 80.0, 16.0}}) sparkle(cr, x, y, s);
    starPath(cr, 200, 150, 34, 15, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutline(cr, ui::lemon, 5);
  } else {
    roundedRect(cr, 54, 150, 292, 60, 14);
    fillOutline(cr, lid, 6);
    cairo_rectangle(cr, 178, 150, 44, 60);
    fillOutline(cr, ribbon, 5);
    for (double s : {-1.0, 1.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 200, 148);
      cairo_curve_to(cr, 200 + s * 20, 70, 200 + s * 110, 80, 200 + s * 80, 146);
      cairo_close_path(cr);
      fillOutline(cr, ribbon, 6);
    }
    circlePath(cr, 200, 146, 18);
    fillOutline(cr, lighter(ribbon, 0.3), 5);
    glossBox(cr, 54, 150, 292, 60, 14, 0.4);
  }
  for (double x = 100; x < 320; x += 60) {
    // The shift keeps the hearts off the ribbon, which spans 178 to 222. The loop gives 100, 160,
    // 220 and 280, drawn at 100, 160, 250 and 310.
    heartPath(cr, x + (x > 170 ? 30 : 0), 290, 26);
    fillOnly(cr, ui::white, 0.6);
  }
}

// Draws the chest in order of depth. When open, the glow, lid and treasure come before the body,
// whose front then hides the lower part of the coins. When closed, the lid comes after the body
// and covers its top edge. The lock plate is last in both.
void chest(cairo_t* cr, bool open) {
  const Rgb wood = hex(0xd99a66), woodDark = hex(0xb87a4c), gold = ui::gold;
  ellipsePath(cr, 200, 372, 150, 18);
  fillOnly(cr, hex(0x4a2f45), 0.15);
  if (open) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(200, 200, 10, 200, 200, 190);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.6, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The lid thrown back.
    cairo_new_path(cr);
    // Two curves make an arched strip: at the middle the lower one rises to y = 140 and the upper
    // one to y = 75, since a curve reaches three quarters of the way to its control points there.
    cairo_move_to(cr, 60, 200);
    cairo_curve_to(cr, 60, 120, 340, 120, 340, 200);
    cairo_line_to(cr, 330, 120);
    cairo_curve_to(cr, 300, 60, 100, 60, 70, 120);
    cairo_close_path(cr);
    fillOutline(cr, woodDark, 6);
    // Treasure.
    for (auto [x, y] : {std::pair{130.0, 200.0}, {170.0, 186.0}, {215.0, 192.0}, {258.0, 184.0}, {290.0, 204.0}, {190.0, 210.0}}) {
      circlePath(cr, x, y, 22);
      gradientOutline(cr, hex(0xffe98a), hex(0xf5b53d), y - 22, y + 22, 4);
    }
    starPath(cr, 236, 158, 24, 10, 5);
    fillOutline(cr, hex(0x9fd2ff), 4);
    heartPath(cr, 150, 164, 34);
    fillOutline(cr, ui::pinkDeep, 4);
  }
  roundedRect(cr, 54, 200, 292, 170, 20);
  gradientOutline(cr, wood, woodDark, 200, 370, 6);
  for (double y : {250.0, 310.0}) {
    cairo_move_to(cr, 60, y);
    cairo_line_to(cr, 340, y);
  }
  setColor(cr, darker(wood, 0.2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double x : {100.0, 300.0}) {
    cairo_rectangle(cr, x - 12, 200, 24, 170);
    fillOutline(cr, gold, 5);
  }
  if (!open) {
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 214);
    cairo_curve_to(cr, 54, 100, 346, 100, 346, 214);
    cairo_close_path(cr);
    gradientOutline(cr, lighter(wood, 0.15), wood, 110, 214, 6);
    for (double x : {100.0, 300.0}) {
      cairo_rectangle(cr, x - 12, 126, 24, 88);
      fillOutline(cr, gold, 5);
    }
    glossBox(cr, 70, 120, 260, 80, 40, 0.3);
  }
  // The plate sits 6 units lower when open. The keyhole's circle and slot carry the same choice,
  // which keeps them 20 below the plate's top (210 - 190 and 216 - 196); move all three together.
  roundedRect(cr, 176, open ? 196 : 190, 48, 56, 10);
  fillOutline(cr, gold, 5);
  circlePath(cr, 200, open ? 216 : 210, 7);
  fillOnly(cr, outlineColor());
  cairo_rectangle(cr, 197, open ? 216 : 210, 6, 18);
  fillOnly(cr, outlineColor());
}

// Both states use the same geometry and differ in colours and the two sparkles, so swapping one
// picture for the other doesn't make the slot jump.
void slot(cairo_t* cr, bool highlighted) {
  const double s = 200;
  roundedRect(cr, 10, 10, s - 20, s - 20, 40);
  gradientOutline(cr, highlighted ? hex(0xfff3b0) : hex(0xf0e6f4), highlighted ? hex(0xffe08a) : hex(0xe2d4ea),
                  10, s - 10, 5);
  // Inner bevel: darker at the top, light at the bottom, like a dip in the board.
  roundedRect(cr, 26, 26, s - 52, s - 52, 28);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 26, 0, s - 26);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.29, 0.18, 0.27, 0.16);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.35);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A faint paw print marks the empty place.
  ellipsePath(cr, s / 2, s / 2 + 16, 26, 22);
  setColor(cr, highlighted ? ui::peach : hex(0xd9c9dd), 0.6);
  cairo_fill(cr);
  // The toes mirror each other about x = 100. They touch neither each other nor the pad, so
  // filling each one separately at 0.6 alpha leaves no darker overlaps.
  for (auto [x, y] : {std::pair{66.0, 84.0}, {86.0, 64.0}, {114.0, 64.0}, {134.0, 84.0}}) {
    ellipsePath(cr, x, y, 9, 11);
    setColor(cr, highlighted ? ui::peach : hex(0xd9c9dd), 0.6);
    cairo_fill(cr);
  }
  if (highlighted) {
    sparkle(cr, 40, 40, 14);
    sparkle(cr, 164, 160, 10);
  }
}

void bin(cairo_t* cr, bool open) {
  const double s = 240;
  softShadow(cr, [&] { ellipsePath(cr, s / 2, 222, 80, 10); }, 0, 0, 6, 0.15);
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 84);
  cairo_line_to(cr, 184, 84);
  cairo_line_to(cr, 170, 220);
  cairo_line_to(cr, 70, 220);
  cairo_close_path(cr);
  gradientOutline(cr, lighter(ui::lilac, 0.3), ui::lilac, 84, 220, 6);
  for (double x : {92.0, 120.0, 148.0}) {
    cairo_move_to(cr, x, 104);
    cairo_line_to(cr, x + (x - 120) * 0.08, 200);
  }
  setColor(cr, ui::white, 0.6);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_save(cr);
  if (open) {
    // Moving to (50, 70), rotating and moving back turns the lid about that point, near its left
    // end, as on a hinge. The restore below undoes it before the face is drawn, so the face stays
    // upright.
    cairo_translate(cr, 50, 70);
    cairo_rotate(cr, -0.5);
    cairo_translate(cr, -50, -70);
  }
  roundedRect(cr, 44, 58, 152, 28, 10);
  fillOutline(cr, lighter(ui::lilac, 0.15), 6);
  roundedRect(cr, 100, 38, 40, 24, 8);
  fillOutline(cr, lighter(ui::lilac, 0.15), 6);
  cairo_restore(cr);
  // A cute face on the bin.
  for (double x : {100.0, 140.0}) {
    ellipsePath(cr, x, 140, 6, 8);
    fillOnly(cr, outlineColor());
  }
  cairo_move_to(cr, 112, 158);
  // The deeper control points widen the smile: its lowest point is 171.5 when open and 164 when
  // idle.
  if (open) cairo_curve_to(cr, 114, 176, 126, 176, 128, 158);
  else cairo_curve_to(cr, 114, 166, 126, 166, 128, 158);
  strokeOutline(cr, 4);
}

// A pack: a card in the pack's colour holding its category glyph, with sparkles,
// a ribbon corner and (for the free pack) a gift tag.
void packPicture(cairo_t* cr, const char* glyphName, Rgb colour, bool free) {
  card(cr, kThumbBox, kThumbBox, lighter(colour, 0.55), colour, 40);
  cairo_save(cr);
  roundedRect(cr, 16, 16, kThumbBox - 32, kThumbBox - 32, 38);
  cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    // Eight rays, one every 45 degrees. Their length of 200 takes them past the card's corners,
    // and the clip cuts them to the card's rounded shape.
    double a = i * M_PI / 4;
    cairo_move_to(cr, 128, 128);
    cairo_line_to(cr, 128 + 200 * std::cos(a - 0.12), 128 + 200 * std::sin(a - 0.12));
    cairo_line_to(cr, 128 + 200 * std::cos(a + 0.12), 128 + 200 * std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  setColor(cr, ui::white, 0.35);
  cairo_fill(cr);
  // Corner ribbon.
  cairo_move_to(cr, 150, 16);
  cairo_line_to(cr, 200, 16);
  cairo_line_to(cr, 240, 56);
  cairo_line_to(cr, 240, 106);
  cairo_close_path(cr);
  fillOutline(cr, colour, 4);
  cairo_restore(cr);
  glyphAt(cr, glyphName, 128, 136, 150);
  sparkle(cr, 52, 56, 14);
  sparkle(cr, 206, 200, 11);
  // The tag is drawn last and lands on the lower right sparkle.
  if (free) glyphAt(cr, "gift", 196, 196, 70);
}

void chargeBadge(cairo_t* cr) {
  circlePath(cr, 60, 60, 48);
  gradientOutline(cr, lighter(ui::coral, 0.3), ui::coral, 12, 108, 5);
  glyphAt(cr, "bolt", 60, 60, 60);
}

}  // namespace

// Registers one function per output path; the drawing happens when that function is run. The sizes
// given to render repeat those written inside the drawing functions, such as 600 by 90 for the
// bars, so a change of size must be made in both places.
void addInterface(Registry& registry) {
  registry.add("Sprites/ui/adImage", [] {
    // The braces build an initializer list, whose elements are copied into the vector, so Picture
    // has to stay copyable.
    return std::vector{render("adImage", kThumbBox, kThumbBox, kThumbPpu, adImage)};
  });
  registry.add("Sprites/ui/none", [] { return std::vector{render("none", kThumbBox, kThumbBox, kThumbPpu, noneImage)}; });
  registry.add("Sprites/ui/panel", [] {
    struct Look {
      Rgb rim, fill;
      bool header;
    };
    // A row's position becomes the number in the picture's name, so new looks belong at the end.
    // Rows 3 to 5 are the ones with a header.
    const Look looks[] = {{ui::pink, ui::white, false},  {ui::lilac, hex(0xfbf7ff), false},
                          {ui::mint, hex(0xf6fffb), false}, {ui::pink, ui::white, true},
                          {ui::lilac, hex(0xfbf7ff), true}, {ui::sky, hex(0xf5fbff), true}};
    std::vector<Picture> pictures;
    for (size_t i = 0; i < std::size(looks); ++i) {
      Picture p = render("panel_" + std::to_string(i), 400, 400, 1,
                         [&](cairo_t* cr) { panelFrame(cr, 400, 400, looks[i].rim, looks[i].fill, looks[i].header); });
      // The body's rounded corner ends 24 + 60 = 84 from the picture's edge, so a border of 100
      // keeps it whole on a plain frame and leaves the middle 200 to stretch.
      p.border = {looks[i].header ? 110.0 : 100.0, looks[i].header ? 120.0 : 100.0, 100, 100};
      pictures.push_back(std::move(p));
    }
    return pictures;
  });
  registry.add("Sprites/ui/titulo", [] {
    Picture p = render("titulo", 600, 160, 1, titleRibbon);
    // The stars reach from 88 to 112 on the left and mirror that on the right, so side borders of
    // 130 keep them out of the stretched middle.
    p.border = {130, 40, 130, 40};
    return std::vector{std::move(p)};
  });
  registry.add("Sprites/ui/barra", [] {
    std::vector<Picture> pictures;
    Picture frame = render("barra_0", 600, 90, 1, barFrame);
    frame.border = {50, 40, 50, 40};
    pictures.push_back(std::move(frame));
    const Rgb fills[] = {ui::pinkDeep, ui::mint, ui::lemon, ui::sky};
    // The frame takes number 0, so fills are numbered from 1: mint, at index 1, becomes barra_2.
    // The drawing lambda borrows fills and i by reference, so it must run within its own turn of
    // the loop and not be kept for later.
    for (size_t i = 0; i < std::size(fills); ++i) {
      Picture fill = render("barra_" + std::to_string(i + 1), 600, 90, 1,
                            [&](cairo_t* cr) { barFill(cr, fills[i]); });
      fill.border = {40, 30, 40, 30};
      pictures.push_back(std::move(fill));
    }
    return pictures;
  });
  registry.add("Sprites/ui/moneda", [] { return std::vector{render("moneda", 128, 128, 1, bigCoin)}; });
  registry.add("Sprites/ui/regalo", [] {
    return std::vector{render("regalo_0", 400, 400, 1, [](cairo_t* cr) { giftBox(cr, false); }),
                       render("regalo_1", 400, 400, 1, [](cairo_t* cr) { giftBox(cr, true); })};
  });
  registry.add("Sprites/ui/cofre", [] {
    return std::vector{render("cofre_0", 400, 400, 1, [](cairo_t* cr) { chest(cr, false); }),
                       render("cofre_1", 400, 400, 1, [](cairo_t* cr) { chest(cr, true); })};
  });
  registry.add("Sprites/ui/paquete", [] {
    struct Pack {
      const char* glyph;
      Rgb colour;
      bool free;
    };
    // By the pack's number; 0 is a generic pack.
    const Pack packs[] = {{"gift", ui::pink, false},   {"eyes", ui::sky, false},
                          {"bag", ui::peach, false},   {"wings", ui::lilac, false},
                          {"horns", ui::coral, false}, {"dress", ui::pink, false},
                          {"dress", ui::mint, true}};
    std::vector<Picture> pictures;
    for (size_t i = 0; i < std::size(packs); ++i)
      pictures.push_back(render("paquete_" + std::to_string(i), kThumbBox, kThumbBox, kThumbPpu,
                                [&](cairo_t* cr) { packPicture(cr, packs[i].glyph, packs[i].colour, packs[i].free); }));
    return pictures;
  });
  registry.add("Sprites/merge/slot", [] {
    return std::vector{render("slot_0", 200, 200, 1, [](cairo_t* cr) { slot(cr, false); }),
                       render("slot_1", 200, 200, 1, [](cairo_t* cr) { slot(cr, true); })};
  });
  registry.add("Sprites/merge/basurero", [] {
    return std::vector{render("basurero_0", 240, 240, 1, [](cairo_t* cr) { bin(cr, false); }),
                       render("basurero_1", 240, 240, 1, [](cairo_t* cr) { bin(cr, true); })};
  });
  registry.add("Sprites/merge/carga", [] { return std::vector{render("carga", 120, 120, 1, chargeBadge)}; });
}

}  // namespace artgen::world

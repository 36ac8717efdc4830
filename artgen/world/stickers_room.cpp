// Drawings of the room stickers: furniture, windows and shelves (100-unit
// square, with a thinner line than the glyphs because they are shown larger).
#include <cmath>

#include "core/random.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/scenery.h"
#include "world/stickers.h"

namespace artgen::world {
namespace {

// The pictures are painted back to front through small helpers that put the usual line width on
// boxes and legs. Furniture has one function per piece, while windows and shelves are data: a row
// in a style table is handed to one shared painter, which picks the outline, the contents and the
// extras. Small templates turn a row index into a plain function, so that every picture fits the
// same name table at the end. Scattered details come from generators seeded with fixed text plus a
// number, so they do not depend on the order in which stickers are drawn.
constexpr double L = 2.2;
const Rgb kWood = hex(0xe6b486), kWoodDark = hex(0xc98e5e), kWhiteWood = hex(0xfff4ec);

// Takes the top left corner, size and corner radius. The outline is centred on the edge, so about
// half of L lies outside the given rectangle.
void box(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
  roundedRect(cr, x, y, w, h, r);
  fillOutline(cr, c, L);
}

// A corner radius of half the height gives the highlight fully round ends. It has no outline and
// lets the colour below show through.
void gloss(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, h / 2);
  fillOnly(cr, ui::white, 0.45);
}

void leg(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  band(cr, 2.2, kWoodDark);
}

// ---- Furniture ----
void bed(cairo_t* cr) {
  box(cr, 8, 30, 22, 58, 6, kWhiteWood);       // headboard
  heartPath(cr, 19, 44, 10);
  fillOnly(cr, ui::pink);
  box(cr, 14, 56, 80, 22, 5, ui::white);      // mattress
  box(cr, 18, 46, 22, 14, 7, hex(0xfff0f6));  // pillow
  cairo_new_path(cr);
  // The blanket starts at x 38, 2 units over the pillow, and ends at y 80, 2 units below the
  // mattress, so it overlaps both without a gap.
  cairo_move_to(cr, 38, 52);
  cairo_curve_to(cr, 60, 48, 80, 50, 94, 56);
  cairo_line_to(cr, 94, 80);
  cairo_line_to(cr, 38, 80);
  cairo_close_path(cr);
  fillOutline(cr, ui::lilac, L);
  for (double x = 46; x < 92; x += 10) {
    circlePath(cr, x, 66, 2);
    fillOnly(cr, ui::white, 0.8);
  }
  box(cr, 88, 50, 8, 38, 3, kWhiteWood);
  leg(cr, 18, 80, 18, 90);
  leg(cr, 88, 82, 88, 90);
}

void sofa(cairo_t* cr) {
  box(cr, 14, 26, 72, 36, 12, ui::pink);
  gloss(cr, 22, 30, 40, 5);
  box(cr, 6, 44, 20, 36, 9, lighter(ui::pink, 0.2));
  box(cr, 74, 44, 20, 36, 9, lighter(ui::pink, 0.2));
  box(cr, 22, 56, 28, 18, 6, lighter(ui::pink, 0.35));
  box(cr, 50, 56, 28, 18, 6, lighter(ui::pink, 0.35));
  // The front panel starts at y 66 and hides the lower 8 units of the seat cushions, which makes
  // them look set into the sofa.
  box(cr, 20, 66, 60, 14, 4, ui::pink);
  leg(cr, 14, 80, 12, 88);
  leg(cr, 86, 80, 88, 88);
}

void armchair(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 56);
  cairo_curve_to(cr, 16, 14, 84, 14, 78, 56);
  cairo_close_path(cr);
  fillOutline(cr, ui::mint, L);
  for (auto [x, y] : {std::pair{40.0, 34.0}, {60.0, 34.0}, {50.0, 44.0}}) {
    circlePath(cr, x, y, 2);
    fillOnly(cr, darker(ui::mint, 0.2));
  }
  box(cr, 12, 46, 18, 32, 8, lighter(ui::mint, 0.2));
  box(cr, 70, 46, 18, 32, 8, lighter(ui::mint, 0.2));
  // The seat overlaps both arms by 4 units, so it has to be painted after them.
  box(cr, 26, 56, 48, 18, 7, lighter(ui::mint, 0.35));
  leg(cr, 22, 78, 20, 90);
  leg(cr, 78, 78, 80, 90);
}

void chair(cairo_t* cr) {
  box(cr, 30, 10, 40, 44, 12, kWood);
  heartPath(cr, 50, 30, 16);
  fillOnly(cr, ui::pink);
  leg(cr, 34, 50, 32, 58);
  leg(cr, 66, 50, 68, 58);
  box(cr, 26, 54, 48, 10, 4, ui::lemon);
  leg(cr, 30, 64, 28, 92);
  leg(cr, 70, 64, 72, 92);
  // The inner legs stop at y 86, not 92, which makes them look farther away.
  leg(cr, 40, 64, 40, 86);
  leg(cr, 60, 64, 60, 86);
}

void roundTable(cairo_t* cr) {
  leg(cr, 50, 50, 50, 84);
  ellipsePath(cr, 50, 88, 20, 5);
  fillOutline(cr, kWoodDark, L);
  ellipsePath(cr, 50, 46, 42, 12);
  fillOutline(cr, kWhiteWood, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 46);
  // Eleven points, 8 units apart, alternate between y 58 and 62 to form the zigzag hem. Both ends
  // have an even index, so the hem is at 58 on either side. The curve after the loop closes the
  // cloth along the front of the table top.
  for (int i = 0; i <= 10; ++i) {
    double x = 10 + i * 8;
    cairo_line_to(cr, x, 58 + (i % 2) * 4);
  }
  cairo_line_to(cr, 90, 46);
  cairo_curve_to(cr, 80, 54, 20, 54, 10, 46);
  cairo_close_path(cr);
  fillOutline(cr, ui::pink, L);
  // A vase with a flower.
  box(cr, 44, 28, 12, 16, 5, ui::sky);
  cairo_move_to(cr, 50, 28);
  cairo_line_to(cr, 50, 16);
  band(cr, 1.5, hex(0x7fcf8a));
  circlePath(cr, 50, 13, 5);
  fillOutline(cr, ui::coral, L);
}

void desk(cairo_t* cr) {
  box(cr, 8, 44, 84, 8, 3, kWood);
  box(cr, 60, 52, 28, 38, 3, kWood);
  // Drawers are 8 tall with a step of 12, so 4 units of wood show between them and the last ends
  // at 88, inside the cabinet's 90.
  for (double y : {56.0, 68.0, 80.0}) {
    box(cr, 64, y, 20, 8, 2, kWhiteWood);
    circlePath(cr, 74, y + 4, 1.5);
    fillOnly(cr, outlineColor());
  }
  leg(cr, 14, 52, 14, 90);
  // A laptop and a mug.
  box(cr, 22, 24, 26, 18, 3, hex(0xd0d4e4));
  box(cr, 25, 27, 20, 12, 2, ui::sky);
  heartPath(cr, 35, 33, 7);
  fillOnly(cr, ui::pink);
  box(cr, 18, 40, 34, 4, 2, hex(0xd0d4e4));
  box(cr, 70, 32, 10, 12, 3, ui::pink);
}

void floorLamp(cairo_t* cr) {
  ellipsePath(cr, 50, 90, 18, 5);
  fillOutline(cr, kWoodDark, L);
  leg(cr, 50, 36, 50, 88);
  cairo_new_path(cr);
  // The shade is painted after the pole and covers its top, which starts at y 36.
  cairo_move_to(cr, 34, 10);
  cairo_line_to(cr, 66, 10);
  cairo_line_to(cr, 76, 38);
  cairo_line_to(cr, 24, 38);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::lemon, L);
  cairo_new_path(cr);
  // Nine points from x 24 to 76 trace a zigzag along the lower edge of the shade. On the empty
  // path the first cairo_line_to only sets the starting point.
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 24 + i * 6.5, 38 + (i % 2) * 4);
  strokeOutline(cr, L);
  // The glow fades from 0.6 opacity to none at radius 30. It is painted last, so it tints the
  // shade and the pole as well.
  cairo_pattern_t* glow = cairo_pattern_create_radial(50, 44, 2, 50, 44, 30);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, glow);
  circlePath(cr, 50, 48, 30);
  cairo_fill(cr);
  // Cairo keeps its own reference to the current source, so this only gives up the one obtained at
  // creation; without it the pattern would leak.
  cairo_pattern_destroy(glow);
}

void wardrobe(cairo_t* cr) {
  box(cr, 14, 14, 72, 72, 6, kWhiteWood);
  cairo_new_path(cr);
  // The top piece is 2 units wider than the cabinet on both sides and covers its upper edge.
  cairo_move_to(cr, 12, 16);
  cairo_curve_to(cr, 30, 2, 70, 2, 88, 16);
  cairo_close_path(cr);
  fillOutline(cr, ui::pink, L);
  box(cr, 19, 20, 30, 52, 4, lighter(ui::lilac, 0.4));
  box(cr, 51, 20, 30, 52, 4, lighter(ui::lilac, 0.4));
  for (double x : {45.0, 55.0}) {
    circlePath(cr, x, 46, 2.5);
    fillOutline(cr, ui::gold, 1.5);
  }
  heartPath(cr, 34, 34, 10);
  heartPath(cr, 66, 34, 10);
  fillOnly(cr, ui::pink);
  leg(cr, 20, 86, 20, 92);
  leg(cr, 80, 86, 80, 92);
}

void plantPot(cairo_t* cr) {
  const Rgb leaf = hex(0x8fdc8a);
  for (int i = 0; i < 7; ++i) {
    // Leaves fan out in steps of 0.42 radians, about 24 degrees. For i = 3 the leaf points
    // straight up; i = 0 and i = 6 lean about 72 degrees to either side.
    double a = -M_PI / 2 + (i - 3) * 0.42;
    cairo_save(cr);
    cairo_translate(cr, 50, 58);
    cairo_rotate(cr, a + M_PI / 2);
    // Before rotation the leaf reaches from 2 to 46 units above the pivot at (50, 58), which lies
    // on the pot's rim. The pot is painted later and hides the leaf bases.
    ellipsePath(cr, 0, -24, 8, 22);
    // Path points are transformed as they are added and cairo_restore does not discard them, so
    // the turned leaf can be painted with the normal coordinates back in force.
    cairo_restore(cr);
    fillOutline(cr, i % 2 ? leaf : darker(leaf, 0.1), L);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 28, 58);
  cairo_line_to(cr, 72, 58);
  cairo_line_to(cr, 66, 92);
  cairo_line_to(cr, 34, 92);
  cairo_close_path(cr);
  fillOutline(cr, ui::peach, L);
  box(cr, 25, 54, 50, 9, 3, lighter(ui::peach, 0.2));
  for (double s : {-1.0, 1.0}) {
    circlePath(cr, 50 + s * 7, 74, 1.8);
    fillOnly(cr, outlineColor());
  }
  cairo_move_to(cr, 47, 79);
  cairo_curve_to(cr, 48, 81, 52, 81, 53, 79);
  strokeOutline(cr, 1.5);
}

void rug(cairo_t* cr) {
  ellipsePath(cr, 50, 60, 46, 24);
  fillOutline(cr, ui::lilac, L);
  ellipsePath(cr, 50, 60, 36, 17);
  fillOutline(cr, lighter(ui::lilac, 0.35), L);
  ellipsePath(cr, 50, 60, 24, 10);
  fillOutline(cr, ui::pink, L);
  heartPath(cr, 50, 60, 12);
  fillOnly(cr, ui::white);
  // A fringe line every 15 degrees, running from the rug's 46 by 24 edge to a slightly larger
  // ellipse. All lines share one stroke.
  for (int i = 0; i < 24; ++i) {
    double a = i * 2 * M_PI / 24;
    cairo_move_to(cr, 50 + 46 * std::cos(a), 60 + 24 * std::sin(a));
    cairo_line_to(cr, 50 + 51 * std::cos(a), 60 + 28 * std::sin(a));
  }
  strokeOutline(cr, 1.5);
}

void vanity(cairo_t* cr) {
  ellipsePath(cr, 50, 26, 22, 22);
  fillOutline(cr, kWhiteWood, L);
  ellipsePath(cr, 50, 26, 16, 16);
  // The gradient runs from y 10 to 42, the exact height of the mirror (26 ± 16). Move these
  // numbers along with the mirror.
  gradientOutline(cr, hex(0xe8f6ff), hex(0xb6dcf5), 10, 42, L);
  cairo_move_to(cr, 42, 18);
  cairo_line_to(cr, 48, 12);
  setColor(cr, ui::white);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  box(cr, 12, 48, 76, 10, 3, kWhiteWood);
  box(cr, 16, 58, 30, 24, 3, ui::pink);
  box(cr, 54, 58, 30, 24, 3, ui::pink);
  for (double x : {31.0, 69.0}) {
    circlePath(cr, x, 70, 2);
    fillOutline(cr, ui::gold, 1.2);
  }
  leg(cr, 18, 82, 18, 92);
  leg(cr, 82, 82, 82, 92);
  box(cr, 24, 40, 6, 8, 2, ui::lilac);
  box(cr, 70, 38, 8, 10, 3, ui::coral);
}

void catTower(cairo_t* cr) {
  leg(cr, 40, 30, 40, 86);
  leg(cr, 62, 54, 62, 86);
  // Eight slanted strokes, from y 36 to 78, suggest rope wound round the taller post.
  for (double y = 36; y < 84; y += 6) {
    cairo_move_to(cr, 37, y);
    cairo_line_to(cr, 43, y + 3);
  }
  setColor(cr, darker(kWood, 0.3));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Base and shelves come after the posts so that they hide the post ends.
  box(cr, 14, 84, 72, 8, 4, ui::lilac);
  box(cr, 46, 50, 34, 8, 4, ui::pink);
  box(cr, 24, 24, 34, 8, 4, ui::mint);
  // A sleeping kitten on the top shelf.
  ellipsePath(cr, 41, 18, 12, 7);
  fillOutline(cr, ui::peach, L);
  cairo_move_to(cr, 32, 14);
  cairo_line_to(cr, 33, 7);
  cairo_line_to(cr, 38, 12);
  cairo_close_path(cr);
  fillOutline(cr, ui::peach, L);
  cairo_move_to(cr, 36, 18);
  cairo_curve_to(cr, 37, 20, 39, 20, 40, 18);
  strokeOutline(cr, 1.2);
  circlePath(cr, 64, 66, 5);
  fillOutline(cr, ui::pinkDeep, L);
  cairo_move_to(cr, 64, 58);
  cairo_line_to(cr, 64, 61);
  strokeOutline(cr, 1.2);
}

void beanbag(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 84);
  cairo_curve_to(cr, 4, 50, 30, 22, 54, 26);
  cairo_curve_to(cr, 80, 30, 98, 60, 86, 84);
  cairo_curve_to(cr, 66, 94, 34, 94, 14, 84);
  cairo_close_path(cr);
  // Light at the top and full colour at the bottom; 24 and 90 are the heights between which the
  // colour changes.
  gradientOutline(cr, lighter(ui::sky, 0.3), ui::sky, 24, 90, L);
  cairo_move_to(cr, 30, 60);
  cairo_curve_to(cr, 44, 70, 60, 70, 74, 58);
  strokeOutline(cr, 1.6);
  starPath(cr, 56, 42, 8, 3.5, 5);
  fillOutline(cr, ui::lemon, 1.6);
  gloss(cr, 30, 34, 16, 5);
}

void piano(cairo_t* cr) {
  box(cr, 10, 16, 80, 50, 6, hex(0xfbe3ee));
  box(cr, 16, 22, 68, 16, 3, lighter(ui::pink, 0.4));
  cairo_move_to(cr, 30, 26);
  cairo_line_to(cr, 30, 34);
  cairo_move_to(cr, 70, 26);
  cairo_line_to(cr, 70, 34);
  strokeOutline(cr, 1.2);
  box(cr, 8, 50, 84, 12, 2, ui::white);
  // Twelve separators, from x 12 to 83.5. The step of 6.5 is exact in binary, so no rounding error
  // builds up over the loop.
  for (double x = 12; x < 90; x += 6.5) {
    cairo_move_to(cr, x, 50);
    cairo_line_to(cr, x, 62);
  }
  strokeOutline(cr, 1);
  for (double x = 15; x < 88; x += 6.5) {
    // Turns x back into a key number. Skipping 2 and 6 of every seven leaves groups of two and
    // three black keys, as on a real keyboard; here numbers 2, 6 and 9 are left out of twelve.
    if (static_cast<int>((x - 15) / 6.5) % 7 == 2 || static_cast<int>((x - 15) / 6.5) % 7 == 6) continue;
    cairo_rectangle(cr, x, 50, 3.4, 7);
  }
  fillOnly(cr, outlineColor());
  leg(cr, 16, 66, 16, 90);
  leg(cr, 84, 66, 84, 90);
  heartPath(cr, 50, 30, 8);
  fillOnly(cr, ui::pinkDeep);
}

// ---- Windows ----
enum class Shape { Square, Arched, Round, Tall, Heart, Bay };
enum class View { Day, Sunset, Night, Sakura, Rain, Snow };
// One row of the window table. The painter reads the curtain colour only when curtains is true, so
// the other rows may hold any value there.
struct WindowStyle {
  Shape shape;
  View view;
  Rgb frame, curtain;
  bool curtains;
};

// The position of a row is its sticker number: row 0 becomes window0. Inserting a row in the
// middle would change the pictures behind the existing names.
const WindowStyle kWindows[12] = {
    {Shape::Square, View::Day, ui::white, ui::pink, true},
    {Shape::Arched, View::Sunset, kWhiteWood, ui::lilac, true},
    {Shape::Round, View::Night, hex(0xc9d3e6), ui::sky, false},
    {Shape::Tall, View::Sakura, ui::white, ui::mint, true},
    {Shape::Heart, View::Day, ui::pink, ui::white, false},
    {Shape::Bay, View::Snow, kWood, hex(0xd94a4a), true},
    {Shape::Square, View::Rain, hex(0xb8c6e0), ui::lemon, true},
    {Shape::Arched, View::Night, hex(0x8f7aa8), hex(0x6e4f9a), true},
    {Shape::Round, View::Sakura, kWood, ui::pink, false},
    {Shape::Tall, View::Sunset, hex(0xfff0c8), ui::coral, true},
    {Shape::Heart, View::Night, ui::lilac, ui::white, false},
    {Shape::Bay, View::Day, ui::white, ui::sky, true},
};

// Adds the outline to the current path without painting it. The painter uses inset 0 for the frame
// and 5 for the glass, so one function keeps the two in step. The arched and bay cases do not
// clear older path data, so call this with an empty path.
void windowPath(cairo_t* cr, Shape shape, double inset) {
  double i = inset;
  switch (shape) {
    case Shape::Square: roundedRect(cr, 20 + i, 18 + i, 60 - 2 * i, 62 - 2 * i, 6); break;
    case Shape::Arched:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 22 + i, 82 - i);
      cairo_line_to(cr, 22 + i, 44);
      // The arc starts at (22 + i, 44), where the previous line ended, and shrinks with the inset,
      // so the sides run into the curve without a step.
      cairo_arc(cr, 50, 44, 28 - i, M_PI, 2 * M_PI);
      cairo_line_to(cr, 78 - i, 82 - i);
      cairo_close_path(cr);
      break;
    case Shape::Round: circlePath(cr, 50, 50, 34 - i); break;
    // The corner radius shrinks with the inset, from 18 to 13 for the glass, which keeps the frame
    // equally thick round the corners.
    case Shape::Tall: roundedRect(cr, 30 + i, 8 + i, 40 - 2 * i, 84 - 2 * i, 18 - i); break;
    // The heart is made smaller about its centre instead of being offset: an inset of 5 takes its
    // size from 84 to 71.
    case Shape::Heart: heartPath(cr, 50, 48, 84 - 2.6 * i); break;
    case Shape::Bay:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 12 + i, 80 - i);
      cairo_line_to(cr, 12 + i, 30);
      cairo_curve_to(cr, 12 + i, 16 + i, 88 - i, 16 + i, 88 - i, 30);
      cairo_line_to(cr, 88 - i, 80 - i);
      cairo_close_path(cr);
      break;
  }
}

// Paints over the whole 100-unit square, so the caller has to set the glass as the clip first.
void windowView(cairo_t* cr, View view) {
  // The seed depends only on the view, so windows with the same view share one scatter: rows 2, 7
  // and 10 all show the same night stars.
  Rng rng(seedOf("window view") + static_cast<int>(view));
  switch (view) {
    case View::Day:
      verticalGradient(cr, 0, 0, 100, 100, {hex(0x9ed3ff), hex(0xdff1ff)});
      cloud(cr, 40, 40, 10);
      cloud(cr, 70, 60, 7);
      hill(cr, 40, 72, 50, 100, hex(0xa8e6b4), 1.5);
      break;
    case View::Sunset:
      verticalGradient(cr, 0, 0, 100, 100, {hex(0xc3a6ff), hex(0xffb3c6), hex(0xffe0a8)});
      circlePath(cr, 50, 66, 14);
      fillOnly(cr, hex(0xfff1b8));
      hill(cr, 60, 76, 60, 100, hex(0xd08cc8), 1.5);
      break;
    case View::Night:
      verticalGradient(cr, 0, 0, 100, 100, {hex(0x2e2a5a), hex(0x6a4f9a)});
      starField(cr, rng, 0, 0, 100, 70, 16, 3);
      circlePath(cr, 64, 32, 9);
      fillOnly(cr, hex(0xfff1b8));
      // A second disc in a tone close to the sky covers part of the moon and leaves a crescent. It
      // also extends beyond the moon, so its colour must change together with the gradient.
      circlePath(cr, 69, 29, 8);
      fillOnly(cr, hex(0x3a3468));
      break;
    case View::Sakura:
      verticalGradient(cr, 0, 0, 100, 100, {hex(0xffe6f0), hex(0xfff6fa)});
      for (int i = 0; i < 12; ++i) {
        circlePath(cr, rng.range(0, 100), rng.range(0, 50), rng.range(8, 16));
        fillOnly(cr, hex(0xffbcd6), 0.8);
      }
      for (int i = 0; i < 10; ++i) {
        ellipsePath(cr, rng.range(10, 90), rng.range(50, 95), 2, 1.2);
        fillOnly(cr, hex(0xf58ab5));
      }
      break;
    case View::Rain:
      verticalGradient(cr, 0, 0, 100, 100, {hex(0xa9b6d6), hex(0xd6deef)});
      cloud(cr, 40, 28, 12, 0.9);
      // The streaks gather in one path, each leaning 2 units left over a fall of 6, and are
      // stroked together after the loop.
      for (int i = 0; i < 18; ++i) {
        double x = rng.range(0, 100), y = rng.range(30, 100);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 2, y + 6);
      }
      setColor(cr, hex(0x7f9ad6));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
    case View::Snow:
      verticalGradient(cr, 0, 0, 100, 100, {hex(0x9fb7e6), hex(0xe6eeff)});
      hill(cr, 50, 74, 70, 100, ui::white, 1.5);
      for (int i = 0; i < 22; ++i) {
        circlePath(cr, rng.range(0, 100), rng.range(0, 80), rng.range(1, 2.4));
        fillOnly(cr, ui::white);
      }
      break;
  }
}

// Paints the frame, then the view and bars clipped to the glass, and then, with the clip removed,
// the glass edge, sill and curtains, which may reach outside it.
void drawWindow(cairo_t* cr, const WindowStyle& w) {
  windowPath(cr, w.shape, 0);
  fillOutline(cr, w.frame, L);
  cairo_save(cr);
  windowPath(cr, w.shape, 5);
  cairo_clip(cr);
  windowView(cr, w.view);
  // Mullions.
  if (w.shape != Shape::Heart) {
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 50, 100);
    if (w.shape != Shape::Tall) {
      cairo_move_to(cr, 0, 52);
      cairo_line_to(cr, 100, 52);
    }
    // The first pass draws both bars 6.2 wide in the outline colour; the second repeats them 4
    // wide in the frame colour, leaving 1.1 of outline on either side. Finishing one bar before
    // the other would draw an outline across the crossing. The lines run the full 100 units
    // because the clip cuts them off.
    setColor(cr, outlineColor());
    cairo_set_line_width(cr, 4 + L);
    cairo_stroke(cr);
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 50, 100);
    if (w.shape != Shape::Tall) {
      cairo_move_to(cr, 0, 52);
      cairo_line_to(cr, 100, 52);
    }
    setColor(cr, w.frame);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Glass glint.
  cairo_move_to(cr, 26, 40);
  cairo_line_to(cr, 40, 26);
  cairo_move_to(cr, 28, 48);
  cairo_line_to(cr, 46, 30);
  setColor(cr, ui::white, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Traced again because clipping used up the path. Stroked without the clip, the line shows its
  // full width and covers the edge of the view.
  windowPath(cr, w.shape, 5);
  strokeOutline(cr, L * 0.8);
  // Sill.
  if (w.shape == Shape::Square || w.shape == Shape::Arched || w.shape == Shape::Bay) {
    double x0 = w.shape == Shape::Bay ? 8 : 16, x1 = w.shape == Shape::Bay ? 92 : 84;
    box(cr, x0, 80, x1 - x0, 7, 3, w.frame);
    // The potted plant needs a sill as well as one of these views, so in the present table only
    // rows 0 and 11 get it.
    if (w.view == View::Day || w.view == View::Sakura) {
      box(cr, 62, 70, 10, 10, 3, ui::peach);
      circlePath(cr, 67, 66, 5);
      fillOutline(cr, hex(0x8fdc8a), L);
    }
  }
  if (w.curtains) {
    for (double s : {-1.0, 1.0}) {
      // The outer edge is 4 on the left and 96 on the right. The inner edge starts 28 from the
      // centre, is drawn back to 40 at y 52, where the tie goes, and returns to 36 at the bottom.
      double edge = 50 + s * 46;
      cairo_new_path(cr);
      cairo_move_to(cr, edge, 6);
      cairo_line_to(cr, 50 + s * 28, 6);
      cairo_curve_to(cr, 50 + s * 30, 30, 50 + s * 38, 44, 50 + s * 40, 52);
      cairo_curve_to(cr, 50 + s * 38, 64, 50 + s * 34, 80, 50 + s * 36, 92);
      cairo_line_to(cr, edge, 92);
      cairo_close_path(cr);
      fillOutline(cr, w.curtain, L);
      cairo_move_to(cr, 50 + s * 36, 12);
      cairo_curve_to(cr, 50 + s * 38, 40, 50 + s * 40, 60, 50 + s * 41, 88);
      setColor(cr, darker(w.curtain, 0.12));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      box(cr, 50 + s * 40 - 4, 50, 8, 5, 2, ui::lemon);
    }
    // The rod spans y 3 to 8 and goes on last to hide the curtain tops at y 6.
    box(cr, 2, 3, 96, 5, 2.5, kWoodDark);
  }
}

// Binds a table row at compile time, giving a plain function that takes only the context, as the
// name table needs. N must stay below 12.
template <int N>
void windowN(cairo_t* cr) { drawWindow(cr, kWindows[N]); }

// ---- Shelves ----
enum class Frame { Wall, Bookcase, Floating, Cube, Ladder, Hanging };
// Mixed has to stay last: things() casts a random number below 6 to this type to choose one of the
// real kinds. A new kind goes before Mixed, and that limit must grow with it.
enum class Things { Books, Plants, Jars, Plushies, Trophies, Candles, Mixed };
struct ShelfStyle {
  Frame frame;
  // These set the contents of two rows. Frames with more rows repeat them or use a fixed kind, as
  // drawShelf shows.
  Things top, bottom;
  Rgb wood;
};

const ShelfStyle kShelves[12] = {
    {Frame::Wall, Things::Books, Things::Plants, kWood},
    {Frame::Bookcase, Things::Books, Things::Plushies, kWhiteWood},
    {Frame::Floating, Things::Plants, Things::Candles, hex(0xf3c9a0)},
    {Frame::Cube, Things::Jars, Things::Books, ui::pink},
    {Frame::Ladder, Things::Plants, Things::Books, kWood},
    {Frame::Hanging, Things::Candles, Things::Plants, hex(0xfff0c8)},
    {Frame::Bookcase, Things::Trophies, Things::Books, hex(0xc98e5e)},
    {Frame::Wall, Things::Plushies, Things::Jars, ui::lilac},
    {Frame::Floating, Things::Mixed, Things::Books, ui::mint},
    {Frame::Cube, Things::Plushies, Things::Plants, kWhiteWood},
    {Frame::Hanging, Things::Jars, Things::Mixed, kWood},
    {Frame::Ladder, Things::Trophies, Things::Candles, ui::sky},
};

// Fills a shelf from left to right between x0 and x1. The base is the y of the shelf's upper
// surface, and items are built upwards from it by subtracting. The generator is local, so a row
// depends only on its arguments.
void things(cairo_t* cr, Things kind, double x0, double x1, double base, int seed) {
  Rng rng(seedOf("shelf things") + seed);
  const Rgb colours[] = {ui::pink, ui::sky, ui::mint, ui::lemon, ui::lilac, ui::coral, ui::peach};
  double x = x0 + 2;
  while (x < x1 - 6) {
    // Mixed picks a new kind for each item, while the other kinds stay the same for the whole row.
    // The extra draw means a mixed row uses more random numbers per item.
    Things k = kind == Things::Mixed ? static_cast<Things>(rng.below(6)) : kind;
    // Drawn for every item, even for kinds that ignore it, such as books. Moving or removing this
    // draw would change the rest of the row.
    Rgb c = colours[rng.below(7)];
    double w = 0;
    switch (k) {
      case Things::Books: {
        int n = 2 + rng.below(3);
        // Two to four books per group. The space is checked again before each book, because x
        // moves on inside this loop.
        for (int i = 0; i < n && x + 6 < x1; ++i) {
          double h = rng.range(14, 20), bw = rng.range(4.5, 6.5);
          box(cr, x, base - h, bw, h, 1.2, colours[rng.below(7)]);
          cairo_move_to(cr, x + 1, base - h + 3);
          cairo_line_to(cr, x + bw - 1, base - h + 3);
          setColor(cr, ui::white, 0.7);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
          x += bw;
        }
        // The books have already advanced x, so this is only the space after the group: 3 plus the
        // common 2 gives a gap of 5.
        w = 3;
        break;
      }
      case Things::Plants:
        box(cr, x, base - 8, 10, 8, 2, ui::peach);
        for (int i = -1; i <= 1; ++i) {
          // The middle leaf sits 3 units higher than its neighbours, and the outer leaves dip 1
          // unit below the pot's top edge, so no gap shows.
          ellipsePath(cr, x + 5 + i * 4, base - 13 - (i == 0 ? 3 : 0), 3, 6);
          fillOutline(cr, hex(0x8fdc8a), 1.4);
        }
        w = 12;
        break;
      case Things::Jars:
        box(cr, x, base - 13, 10, 13, 3, lighter(c, 0.5));
        box(cr, x + 1, base - 16, 8, 4, 1.5, c);
        heartPath(cr, x + 5, base - 7, 5);
        fillOnly(cr, c);
        w = 12;
        break;
      case Things::Plushies:
        circlePath(cr, x + 6, base - 6, 6);
        fillOutline(cr, c, 1.4);
        circlePath(cr, x + 6, base - 15, 5.5);
        fillOutline(cr, c, 1.4);
        for (double s : {-1.0, 1.0}) {
          cairo_move_to(cr, x + 6 + s * 2, base - 19);
          // The ear tips, 24 units above the base, are the highest point of any item, which
          // matters when choosing the distance between shelves.
          cairo_line_to(cr, x + 6 + s * 5, base - 24);
          cairo_line_to(cr, x + 6 + s * 5.5, base - 16);
          cairo_close_path(cr);
          fillOutline(cr, c, 1.4);
          circlePath(cr, x + 6 + s * 2, base - 15, 0.9);
          fillOnly(cr, outlineColor());
        }
        w = 14;
        break;
      case Things::Trophies:
        cairo_new_path(cr);
        cairo_move_to(cr, x, base - 18);
        cairo_line_to(cr, x + 10, base - 18);
        cairo_curve_to(cr, x + 10, base - 10, x + 7, base - 8, x + 5, base - 8);
        cairo_curve_to(cr, x + 3, base - 8, x, base - 10, x, base - 18);
        cairo_close_path(cr);
        fillOutline(cr, ui::gold, 1.4);
        box(cr, x + 2, base - 5, 6, 5, 1, kWoodDark);
        starPath(cr, x + 5, base - 14, 2.5, 1.1, 5);
        fillOnly(cr, ui::white);
        w = 12;
        break;
      case Things::Candles:
        box(cr, x + 1, base - 12, 6, 12, 1.5, hex(0xfff6e8));
        ellipsePath(cr, x + 4, base - 15, 1.8, 3);
        fillOnly(cr, hex(0xffb14a));
        w = 9;
        break;
      // The choice above never yields Mixed, so this case only completes the switch.
      case Things::Mixed:
        break;
    }
    // The fixed 2 units separate neighbours and also guarantee that x grows on every pass, so the
    // loop ends.
    x += w + 2;
  }
}

// Draws the frame first and the contents afterwards, so that items stand in front. The y passed to
// things() repeats the plank's top edge, so the two have to be moved together. Each row adds its
// own offset to the seed, otherwise rows of the same kind and size would look identical.
void drawShelf(cairo_t* cr, const ShelfStyle& s, int seed) {
  Rgb wood = s.wood, side = darker(s.wood, 0.15);
  switch (s.frame) {
    case Frame::Wall:
      for (double y : {44.0, 80.0}) {
        box(cr, 8, y, 84, 6, 2, wood);
        for (double x : {18.0, 82.0}) {
          cairo_move_to(cr, x, y + 6);
          cairo_line_to(cr, x, y + 12);
          // The bracket points towards the middle: at x 18 its tip is at 23, at x 82 it is at 77.
          cairo_line_to(cr, x - 5 * (x < 50 ? -1 : 1), y + 6);
          strokeOutline(cr, L);
        }
      }
      things(cr, s.top, 10, 90, 44, seed);
      things(cr, s.bottom, 10, 90, 80, seed + 1);
      break;
    case Frame::Bookcase:
      box(cr, 14, 6, 72, 88, 4, side);
      box(cr, 19, 11, 62, 78, 2, lighter(wood, 0.45));
      for (double y : {36.0, 62.0, 89.0}) box(cr, 17, y, 66, 4, 1, wood);
      things(cr, s.top, 20, 80, 36, seed);
      things(cr, s.bottom, 20, 80, 62, seed + 1);
      // The lowest row always holds books, whatever the style says.
      things(cr, Things::Books, 20, 80, 89, seed + 2);
      break;
    case Frame::Floating:
      box(cr, 20, 34, 60, 6, 3, wood);
      box(cr, 10, 62, 56, 6, 3, wood);
      box(cr, 40, 88, 52, 6, 3, wood);
      // Each row is inset 2 units from the ends of its own plank: 20 to 80 becomes 22 to 78.
      things(cr, s.top, 22, 78, 34, seed);
      things(cr, s.bottom, 12, 64, 62, seed + 1);
      things(cr, Things::Plants, 42, 90, 88, seed + 2);
      break;
    case Frame::Cube:
      box(cr, 10, 16, 80, 78, 4, wood);
      // Compartments start at x 14 and 52 and y 20 and 57. With a height of 33 their floors are at
      // 53 and 90, the bases used below. The two kinds are placed diagonally.
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) box(cr, 14 + c * 38, 20 + r * 37, 34, 33, 2, lighter(wood, 0.5));
      things(cr, s.top, 15, 47, 53, seed);
      things(cr, s.bottom, 53, 85, 53, seed + 1);
      things(cr, s.bottom, 15, 47, 90, seed + 2);
      things(cr, s.top, 53, 85, 90, seed + 3);
      break;
    case Frame::Ladder:
      leg(cr, 22, 94, 34, 6);
      leg(cr, 78, 94, 66, 6);
      // The planks widen from 40 to 52 to 64 units because the rails spread towards the floor.
      box(cr, 30, 30, 40, 5, 2, wood);
      box(cr, 24, 58, 52, 5, 2, wood);
      box(cr, 18, 86, 64, 5, 2, wood);
      things(cr, s.top, 31, 69, 30, seed);
      things(cr, s.bottom, 25, 75, 58, seed + 1);
      things(cr, Things::Books, 19, 81, 86, seed + 2);
      break;
    case Frame::Hanging:
      // Each rope runs from the top ring out to the side and straight down to the lower plank. The
      // planks are painted later and cover the ropes where they cross.
      for (double x : {14.0, 86.0}) {
        cairo_move_to(cr, 50, 4);
        cairo_line_to(cr, x, 48);
        cairo_line_to(cr, x, 84);
      }
      setColor(cr, hex(0xb88a60));
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      circlePath(cr, 50, 5, 3);
      fillOutline(cr, ui::gold, 1.4);
      box(cr, 10, 48, 80, 6, 2, wood);
      box(cr, 10, 84, 80, 6, 2, wood);
      things(cr, s.top, 12, 88, 48, seed);
      things(cr, s.bottom, 12, 88, 84, seed + 1);
      break;
  }
}

// A frame uses at most four seeds in a row, so steps of 7 keep those of different shelves apart:
// shelf 1 uses numbers from 7, shelf 2 from 14. N must stay below 12.
template <int N>
void shelfN(cairo_t* cr) { drawShelf(cr, kShelves[N], N * 7); }

}  // namespace

const std::vector<GlyphEntry>& roomGlyphs() {
  // Created on first use and never destroyed before program exit, so callers may keep the
  // reference. The number in a window or shelf name has to match its template argument, since
  // nothing checks that they agree.
  static const std::vector<GlyphEntry> table = {
      {"bed", bed}, {"sofa", sofa}, {"armchair", armchair}, {"chair", chair},
      {"roundTable", roundTable}, {"desk", desk}, {"floorLamp", floorLamp}, {"wardrobe", wardrobe},
      {"plantPot", plantPot}, {"rug", rug}, {"vanity", vanity}, {"catTower", catTower},
      {"beanbag", beanbag}, {"piano", piano},
      {"window0", windowN<0>}, {"window1", windowN<1>}, {"window2", windowN<2>},
      {"window3", windowN<3>}, {"window4", windowN<4>}, {"window5", windowN<5>},
      {"window6", windowN<6>}, {"window7", windowN<7>}, {"window8", windowN<8>},
      {"window9", windowN<9>}, {"window10", windowN<10>}, {"window11", windowN<11>},
      {"shelf0", shelfN<0>}, {"shelf1", shelfN<1>}, {"shelf2", shelfN<2>},
      {"shelf3", shelfN<3>}, {"shelf4", shelfN<4>}, {"shelf5", shelfN<5>},
      {"shelf6", shelfN<6>}, {"shelf7", shelfN<7>}, {"shelf8", shelfN<8>},
      {"shelf9", shelfN<9>}, {"shelf10", shelfN<10>}, {"shelf11", shelfN<11>},
  };
  return table;
}

}  // namespace artgen::world

// Glyphs of the part categories (hair, eyes, clothes, scene families ...).
#include <cmath>

#include "world/glyphs.h"
#include "world/paint.h"

namespace artgen::world {
namespace {

constexpr double L = kGlyphLine;
const Rgb kWhite = ui::white;
// Hair and skin colours shared by the figures here, so that all the heads match.
const Rgb kHair = hex(0xf7b6d8);
const Rgb kSkin = hex(0xffe3d3);

// Strokes one straight line at once. cairo_move_to adds a sub-path and does not clear what is
// already there, so call it with no unfinished path, or that path is stroked too. The colour, the
// width and the round cap stay set afterwards.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The common head: it spans x 24 to 76 and y 28 to 80. The hair shapes are fitted to these limits,
// so a change here moves the face out from under them.
void face(cairo_t* cr) {
  circlePath(cr, 50, 54, 26);
  fillOutline(cr, kSkin, L);
}

void wings(cairo_t* cr) {
  // One wing is described by offsets from x = 50. Multiplying them by s mirrors it: an offset of
  // 44 gives x = 6 for the left wing and 94 for the right.
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 56);
    cairo_curve_to(cr, 50 + s * 12, 20, 50 + s * 44, 10, 50 + s * 44, 30);
    cairo_curve_to(cr, 50 + s * 44, 44, 50 + s * 32, 48, 50 + s * 28, 52);
    cairo_curve_to(cr, 50 + s * 40, 60, 50 + s * 36, 80, 50 + s * 20, 76);
    cairo_curve_to(cr, 50 + s * 10, 72, 50 + s * 6, 64, 50, 56);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xd9ecff), L);
    // The vein is an open curve, stroked but not filled, and it has to follow the wing's fill to
    // be visible.
    cairo_move_to(cr, 50 + s * 8, 52);
    cairo_curve_to(cr, 50 + s * 18, 38, 50 + s * 28, 32, 50 + s * 36, 30);
    setColor(cr, ui::sky); cairo_set_line_width(cr, 3); cairo_stroke(cr);
  }
  // Covers the point (50, 56), where both wings start.
  circlePath(cr, 50, 56, 5);
  fillOutline(cr, ui::pink, 3);
}

// Builds the eye from the back: white, iris, pupil, two highlights, then the lashes. The lashes
// come last so that the thick lid line lies over the upper rim.
void eyes(cairo_t* cr) {
  ellipsePath(cr, 50, 52, 30, 32);
  fillOutline(cr, kWhite, L);
  ellipsePath(cr, 50, 56, 22, 26);
  // The gradient limits 30 and 82 are the top and bottom of the iris, 56 - 26 and 56 + 26. The
  // outline width is 0 here, unlike the other parts.
  gradientOutline(cr, hex(0x8b6fe0), hex(0xd8a6ff), 30, 82, 0);
  ellipsePath(cr, 50, 58, 10, 13);
  fillOnly(cr, hex(0x3e2a5c));
  ellipsePath(cr, 42, 46, 7, 8);
  fillOnly(cr, kWhite);
  circlePath(cr, 60, 66, 3.5);
  fillOnly(cr, kWhite);
  cairo_new_path(cr);
  // Goes from 189 to 351 degrees, which with y pointing down is the upper side. Starting 9 degrees
  // past the horizontal keeps the lid line from reaching the corners' level.
  cairo_arc(cr, 50, 52, 30, M_PI * 1.05, M_PI * 1.95);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 8); cairo_stroke(cr);
  line(cr, 22, 36, 14, 30, 4, outlineColor());
  line(cr, 78, 36, 86, 30, 4, outlineColor());
}

void hairCap(cairo_t* cr) {
  cairo_new_path(cr);
  // From pi to 2 pi the arc passes over the top, from (20, 50) to (80, 50). Closing the path adds
  // the flat lower edge.
  cairo_arc(cr, 50, 50, 30, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillOutline(cr, kHair, L);
}

// The tails and their ties are painted first so that they lie behind the face. The front hair
// comes last and covers the forehead.
void pigtails(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50 + s * 24, 40);
    cairo_curve_to(cr, 50 + s * 46, 40, 50 + s * 46, 66, 50 + s * 38, 88);
    cairo_curve_to(cr, 50 + s * 30, 70, 50 + s * 26, 60, 50 + s * 22, 52);
    cairo_close_path(cr);
    fillOutline(cr, kHair, L);
    circlePath(cr, 50 + s * 27, 42, 6);
    fillOutline(cr, ui::pinkDeep, 3.5);
  }
  face(cr);
  cairo_new_path(cr);
  // The cap has radius 28 around (50, 52), slightly larger than the face, so it sticks out past
  // the skin. The two curves after it return from (78, 52) through the parting at (50, 44) to the
  // arc's start at (22, 52).
  cairo_arc(cr, 50, 52, 28, M_PI, 2 * M_PI);
  cairo_curve_to(cr, 70, 40, 58, 36, 50, 44);
  cairo_curve_to(cr, 42, 36, 30, 40, 22, 52);
  cairo_close_path(cr);
  fillOutline(cr, kHair, L);
}

// Paints the long hair mass, the face on top, then a front strand. Another glyph uses this as its
// finished head and only adds features, so changes here show there too.
void backHair(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 50);
  cairo_curve_to(cr, 18, 10, 82, 10, 80, 50);
  cairo_curve_to(cr, 80, 70, 86, 84, 80, 90);
  cairo_line_to(cr, 20, 90);
  cairo_curve_to(cr, 14, 84, 20, 70, 20, 50);
  cairo_close_path(cr);
  fillOutline(cr, kHair, L);
  face(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 50, 52, 26, M_PI, 2 * M_PI);
  // A single curve from the right end of the arc back to its start at (24, 52). Its uneven control
  // points make the front hair sweep to one side.
  cairo_curve_to(cr, 66, 38, 40, 36, 24, 52);
  cairo_close_path(cr);
  fillOutline(cr, kHair, L);
}

void fringe(cairo_t* cr) {
  face(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 58);
  cairo_curve_to(cr, 16, 18, 84, 18, 80, 58);
  // The zigzag runs from right to left. Strand tips are at y = 56, 54 and 56, with notches between
  // them at 44 to 46, and closing the path forms the last strand at the left.
  cairo_line_to(cr, 72, 46); cairo_line_to(cr, 64, 56); cairo_line_to(cr, 57, 44);
  cairo_line_to(cr, 50, 54); cairo_line_to(cr, 43, 44); cairo_line_to(cr, 36, 56);
  cairo_line_to(cr, 28, 46);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, kHair, L);
  ellipsePath(cr, 38, 30, 8, 4);
  fillOnly(cr, kWhite, 0.6);
}

// The ears come before the hair dome. The dome rises to y = 86 - 34 = 52, so it covers the ears'
// bases at 70 and 74 and only the upper parts show.
void catEars(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    roundPolygonPath(cr, {50 + s * 8, 70, 50 + s * 38, 14, 50 + s * 44, 74});
    fillOutline(cr, kHair, L);
    roundPolygonPath(cr, {50 + s * 18, 64, 50 + s * 36, 28, 50 + s * 38, 66});
    fillOnly(cr, ui::pink);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 50, 86, 34, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillOutline(cr, kHair, L);
}

void nose(cairo_t* cr) {
  face(cr);
  roundPolygonPath(cr, {45, 56, 55, 56, 50, 62});
  fillOutline(cr, ui::pink, 3);
}

void blush(cairo_t* cr) {
  face(cr);
  for (double x : {35.0, 65.0}) {
    ellipsePath(cr, x, 62, 9, 5.5);
    fillOnly(cr, ui::pinkDeep, 0.7);
    // Three slanted marks on each cheek, 4 units apart. For the cheek at x = 35 they are centred
    // on 31, 35 and 39, and each leans 3 units to the right on its way down.
    for (int i = -1; i <= 1; ++i) line(cr, x + i * 4 - 1.5, 59, x + i * 4 + 1.5, 65, 2, kWhite);
  }
  for (double x : {40.0, 60.0}) line(cr, x - 4, 50, x + 4, 50, 4, outlineColor());
}

// Draws a brow with an eye below it for both sides, mirrored by s. The brow is an open curve given
// thickness by band, so it is outlined without a closed shape.
void brows(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50 + s * 10, 48);
    cairo_curve_to(cr, 50 + s * 18, 32, 50 + s * 32, 32, 50 + s * 40, 42);
    band(cr, 9, kHair);
    ellipsePath(cr, 50 + s * 24, 64, 9, 10);
    fillOutline(cr, kWhite, 3.5);
    ellipsePath(cr, 50 + s * 24, 66, 5, 7);
    fillOnly(cr, outlineColor());
  }
}

// Draws a skirt whose hem lies at y = `bottom`. The waist and the hem's width, x 14 to 86, stay
// the same, so a smaller value gives a shorter and more flared skirt.
void skirtShape(cairo_t* cr, double bottom, Rgb fill, bool frills) {
  roundedRect(cr, 30, 18, 40, 12, 4);
  fillOutline(cr, darker(fill, 0.1), L);
  cairo_new_path(cr);
  cairo_move_to(cr, 32, 28);
  cairo_line_to(cr, 68, 28);
  cairo_line_to(cr, 86, bottom);
  cairo_line_to(cr, 14, bottom);
  cairo_close_path(cr);
  fillOutline(cr, fill, L);
  // The folds fan out from the waist: those starting at x = 38, 50 and 62 end at 29.6, 50 and
  // 70.4. They stop 4 units above the hem to stay clear of its outline.
  for (double x : {38.0, 50.0, 62.0}) line(cr, x, 32, x + (x - 50) * 0.7, bottom - 4, 2.5, darker(fill, 0.2));
  if (frills) {
    for (int i = 0; i < 6; ++i) {
      // Six half circles of radius 6 are centred at 20, 32 and on to 80. Together they cover 14 to
      // 86, exactly the width of the hem.
      double x = 14 + i * 12 + 6;
      cairo_new_path(cr);
      cairo_arc(cr, x, bottom, 6, 0, M_PI);
      fillOutline(cr, kWhite, 3);
    }
  }
}
void longSkirt(cairo_t* cr) { skirtShape(cr, 86, ui::lilac, false); }
void skirt(cairo_t* cr) { skirtShape(cr, 64, ui::pink, true); }

void mouth(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 40);
  cairo_curve_to(cr, 30, 82, 70, 82, 78, 40);
  cairo_curve_to(cr, 64, 46, 36, 46, 22, 40);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xe0567f), L);
  // The tongue reaches down to 72 + 9 = 81, but the mouth's lower curve only goes to about 71.5,
  // so the tongue is clipped to the mouth. The restore then lifts the clip.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 40);
  cairo_curve_to(cr, 30, 82, 70, 82, 78, 40);
  // The clip closes with a straight line instead of the curved upper lip. That makes no difference
  // to the tongue, whose top is at y = 63.
  cairo_close_path(cr);
  cairo_clip(cr);
  ellipsePath(cr, 50, 72, 16, 9);
  fillOnly(cr, hex(0xff9fb4));
  cairo_restore(cr);
  roundPolygonPath(cr, {30, 44, 36, 44, 33, 52});
  fillOnly(cr, kWhite);
}

void necklace(cairo_t* cr) {
  cairo_new_path(cr);
  // With y pointing down, angles from 27 to 153 degrees give the lower part of the circle, so the
  // chain hangs.
  cairo_arc(cr, 50, 30, 30, M_PI * 0.15, M_PI * 0.85);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 3.5); cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    // Spreads nine beads evenly over the same angles as the chain. The first is at 0.15 pi, the
    // fifth at 0.5 pi, which is the lowest point (50, 60), and the ninth at 0.85 pi. The divisor
    // has to stay one less than the number of beads.
    double a = M_PI * (0.15 + 0.7 * i / 8.0);
    circlePath(cr, 50 + 30 * std::cos(a), 30 + 30 * std::sin(a), 4.5);
    fillOutline(cr, ui::cream, 2.5);
  }
  heartPath(cr, 50, 72, 22);
  fillOutline(cr, ui::pinkDeep, L);
}

void glasses(cairo_t* cr) {
  // The bridge is drawn first. It runs from 42 to 58 while the lenses cover 11 to 45 and 55 to 89,
  // so its ends disappear under them.
  line(cr, 42, 48, 58, 48, 4, outlineColor());
  for (double x : {28.0, 72.0}) {
    roundedRect(cr, x - 17, 36, 34, 26, 12);
    fillOutline(cr, lighter(ui::sky, 0.6), L);
    line(cr, x - 8, 42, x - 2, 42, 3, kWhite);
  }
  // The side arms start at the outer edges of the lenses, 28 - 17 = 11 and 72 + 17 = 89.
  line(cr, 11, 44, 4, 40, 4, outlineColor());
  line(cr, 89, 44, 96, 40, 4, outlineColor());
}

// The brim goes first and the crown stands on its middle line at y = 70, hiding the back of the
// brim. The ribbon and its button follow on top.
void hat(cairo_t* cr) {
  ellipsePath(cr, 50, 70, 40, 11);
  fillOutline(cr, ui::lilac, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 28, 70);
  cairo_curve_to(cr, 26, 30, 74, 30, 72, 70);
  cairo_close_path(cr);
  fillOutline(cr, ui::lilac, L);
  cairo_rectangle(cr, 28, 56, 44, 9);
  fillOutline(cr, ui::pinkDeep, 3.5);
  circlePath(cr, 66, 58, 7);
  fillOutline(cr, ui::lemon, 3.5);
}

void earrings(cairo_t* cr) {
  for (double x : {30.0, 70.0}) {
    circlePath(cr, x, 24, 5);
    fillOutline(cr, ui::gold, 3);
    // The thread starts at the ring's lower edge, 24 + 5 = 29, and ends at the top of the star,
    // which is painted afterwards over the thread's end.
    line(cr, x, 29, x, 44, 3, outlineColor());
    starPath(cr, x, 58, 15, 7, 5);
    fillOutline(cr, ui::lemon, L);
  }
}

void pants(cairo_t* cr) {
  // One outline for both legs: the point (50, 40) between the inner ankles at 56 and 44 forms the
  // notch that separates them.
  roundPolygonPath(cr, {26, 16, 74, 16, 80, 88, 56, 88, 50, 40, 44, 88, 20, 88});
  fillOutline(cr, ui::sky, L);
  line(cr, 28, 26, 72, 26, 3, darker(ui::sky, 0.25));
  line(cr, 50, 18, 50, 34, 3, darker(ui::sky, 0.25));
}

void shoe(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 40);
  cairo_line_to(cr, 44, 40);
  cairo_curve_to(cr, 50, 56, 70, 54, 84, 62);
  cairo_curve_to(cr, 92, 68, 88, 78, 80, 78);
  cairo_line_to(cr, 20, 78);
  cairo_curve_to(cr, 14, 70, 16, 52, 22, 40);
  cairo_close_path(cr);
  fillOutline(cr, ui::pinkDeep, L);
  // The sole spans y 74 to 82 and is painted over the shoe's straight lower edge at 78.
  roundedRect(cr, 16, 74, 72, 8, 4);
  fillOutline(cr, kWhite, 3.5);
  line(cr, 40, 52, 56, 56, 5, kWhite);
  circlePath(cr, 32, 50, 4);
  fillOnly(cr, kWhite);
}

void socks(cairo_t* cr) {
  // Draws the same sock twice, moved 14 units to either side. The right one sits 6 units lower and
  // is painted second, so it overlaps the left one.
  for (double dx : {-14.0, 14.0}) {
    // The save and restore pair keeps the second shift from being added to the first.
    cairo_save(cr);
    cairo_translate(cr, dx, dx > 0 ? 6 : 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 58, 14);
    cairo_line_to(cr, 58, 60);
    cairo_curve_to(cr, 58, 80, 40, 86, 30, 82);
    cairo_curve_to(cr, 22, 78, 26, 66, 40, 62);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, L);
    for (double y : {24.0, 36.0, 48.0}) line(cr, 42, y, 56, y, 5, ui::pink);
    cairo_restore(cr);
  }
}

// The hanging end is painted after the wrap and starts at y = 42, inside it, so it seems to come
// out from under the neck. The fringe lines start at its lower edge at 84.
void scarf(cairo_t* cr) {
  roundedRect(cr, 18, 30, 64, 20, 10);
  fillOutline(cr, ui::coral, L);
  roundPolygonPath(cr, {54, 42, 70, 42, 74, 84, 56, 84});
  fillOutline(cr, ui::coral, L);
  for (double y : {56.0, 70.0}) line(cr, 57, y, 72, y, 4, kWhite);
  for (double x : {58.0, 64.0, 70.0}) line(cr, x, 84, x, 92, 3, outlineColor());
}

// The shared outline of the upper garments. Only the sleeves differ: the outer corner of the cuff
// is at y 76 or 46 and the inner corner 2 units lower. The armpits stay at 44 and the hem at 86.
void topShape(cairo_t* cr, Rgb fill, bool longSleeves) {
  double sleeveEnd = longSleeves ? 76 : 46;
  roundPolygonPath(cr, {34, 18, 14, 30, 8, sleeveEnd, 24, sleeveEnd + 2, 28, 44, 28, 86, 72, 86, 72, 44, 76,
               sleeveEnd + 2, 92, sleeveEnd, 86, 30, 66, 18});
  fillOutline(cr, fill, L);
  cairo_new_path(cr);
  // A half circle hanging from the neck edge. It spans x 38 to 62, inside the shoulder line from
  // 34 to 66, so a strip of cloth remains on both sides.
  cairo_arc(cr, 50, 18, 12, 0, M_PI);
  fillOutline(cr, kWhite, 3.5);
}
void sweater(cairo_t* cr) {
  topShape(cr, ui::mint, true);
  for (double y : {50.0, 62.0, 74.0}) line(cr, 32, y, 68, y, 3, darker(ui::mint, 0.2));
  // The cuff at the hem is 46 wide from x = 27, one unit beyond the body's 28 and 72 on both
  // sides, so it covers the body's lower corners.
  roundedRect(cr, 27, 80, 46, 8, 4);
  fillOutline(cr, darker(ui::mint, 0.1), 3);
}
void tshirt(cairo_t* cr) {
  topShape(cr, ui::pink, false);
  heartPath(cr, 50, 54, 20);
  fillOnly(cr, kWhite);
}

void apron(cairo_t* cr) {
  // The neck strap comes first. Its ends at y = 30 are then hidden by the bib, which starts at 22.
  cairo_move_to(cr, 34, 30); cairo_line_to(cr, 42, 10); cairo_line_to(cr, 58, 10); cairo_line_to(cr, 66, 30);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 3.5); cairo_stroke(cr);
  roundedRect(cr, 32, 22, 36, 26, 6);
  fillOutline(cr, kWhite, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 46); cairo_line_to(cr, 76, 46); cairo_line_to(cr, 82, 86);
  cairo_line_to(cr, 18, 86); cairo_close_path(cr);
  fillOutline(cr, kWhite, L);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 18 + 5.5 + i * 11, 86, 5.5, 0, M_PI);
    fillOutline(cr, ui::pink, 3);
  }
  roundedRect(cr, 40, 58, 20, 14, 4);
  fillOutline(cr, ui::pink, 3);
}

// A single outline that narrows at y = 40, where skirt and bodice meet. The sash painted over it
// spans y 36 to 44 and hides that bend.
void dress(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 12); cairo_line_to(cr, 64, 12); cairo_line_to(cr, 62, 40);
  cairo_line_to(cr, 86, 86); cairo_line_to(cr, 14, 86); cairo_line_to(cr, 38, 40);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::lilac, L);
  roundedRect(cr, 34, 36, 32, 8, 4);
  fillOutline(cr, ui::pinkDeep, 3);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // Six scallops of radius 6 fill the hem from x = 14 to 86 without a gap, which ties the count,
    // the step of 12 and the radius together.
    cairo_arc(cr, 14 + 6 + i * 12, 86, 6, 0, M_PI);
    fillOutline(cr, kWhite, 3);
  }
  circlePath(cr, 50, 60, 4);
  fillOnly(cr, kWhite);
  circlePath(cr, 40, 72, 3);
  fillOnly(cr, kWhite);
  circlePath(cr, 62, 70, 3);
  fillOnly(cr, kWhite);
}

void shelf(cairo_t* cr) {
  roundedRect(cr, 14, 20, 72, 66, 5);
  fillOutline(cr, hex(0xf3c9a0), L);
  // Board tops are at y = 40 and 62, and the objects below are placed to stand on them: 24 + 16,
  // 27 + 13 and 33 + 7 all give 40, and 50 + 12 gives 62. Moving a board means moving its objects.
  for (double y : {40.0, 62.0}) {
    cairo_rectangle(cr, 14, y, 72, 6);
    fillOutline(cr, hex(0xd9a477), 3);
  }
  roundedRect(cr, 22, 24, 8, 16, 2); fillOutline(cr, ui::pink, 2.5);
  roundedRect(cr, 31, 27, 8, 13, 2); fillOutline(cr, ui::sky, 2.5);
  circlePath(cr, 64, 33, 7); fillOutline(cr, ui::mint, 2.5);
  roundedRect(cr, 24, 50, 16, 12, 3); fillOutline(cr, ui::lemon, 2.5);
  heartPath(cr, 66, 55, 14); fillOutline(cr, ui::pinkDeep, 2.5);
}

// The handle is stroked twice, 9 wide and then 4, which leaves an edge of 2.5 units, thinner than
// band would give. The bag body follows and covers its ends.
void bag(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 50, 40, 18, M_PI, 2 * M_PI);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 9); cairo_stroke(cr);
  cairo_new_path(cr);
  // Traced again because the first cairo_stroke cleared the path.
  cairo_arc(cr, 50, 40, 18, M_PI, 2 * M_PI);
  setColor(cr, ui::peach); cairo_set_line_width(cr, 4); cairo_stroke(cr);
  roundedRect(cr, 18, 38, 64, 46, 12);
  fillOutline(cr, ui::pink, L);
  roundedRect(cr, 18, 38, 64, 18, 9);
  fillOutline(cr, lighter(ui::pink, 0.3), L);
  heartPath(cr, 50, 55, 14);
  fillOutline(cr, ui::lemon, 3);
}

void user(cairo_t* cr) {
  circlePath(cr, 50, 36, 17);
  fillOutline(cr, kWhite, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 86);
  cairo_curve_to(cr, 20, 60, 36, 56, 50, 56);
  cairo_curve_to(cr, 64, 56, 80, 60, 82, 86);
  cairo_close_path(cr);
  fillOutline(cr, kWhite, L);
}

void textBubble(cairo_t* cr) {
  roundedRect(cr, 12, 18, 76, 52, 20);
  fillOutline(cr, kWhite, L);
  roundPolygonPath(cr, {58, 64, 72, 86, 72, 64});
  fillOutline(cr, kWhite, L);
  // Refills the bubble 4 units inside its edge, down to y = 66. That paints over the tail's top
  // edge at 64, so the tail looks joined to the bubble.
  roundedRect(cr, 16, 22, 68, 44, 16);
  fillOnly(cr, kWhite);
  // The second line of writing is shorter, ending at 58 instead of 74. Comparing doubles with ==
  // works here because y holds the listed literal unchanged.
  for (double y : {36.0, 50.0}) line(cr, 26, y, y == 36 ? 74 : 58, y, 5, ui::lilac);
}

void landscape(cairo_t* cr) {
  roundedRect(cr, 12, 18, 76, 64, 10);
  fillOutline(cr, lighter(ui::pink, 0.4), L);
  cairo_save(cr);
  // Limits the hills to the card, since they run past it: 86 + 22 = 108 against the bottom at 82,
  // and 76 + 34 = 110 against the right side at 88.
  roundedRect(cr, 12, 18, 76, 64, 10);
  cairo_clip(cr);
  ellipsePath(cr, 30, 86, 34, 22); fillOnly(cr, ui::mint);
  ellipsePath(cr, 76, 90, 34, 26); fillOnly(cr, darker(ui::mint, 0.1));
  ellipsePath(cr, 40, 36, 12, 6); fillOnly(cr, kWhite);
  circlePath(cr, 70, 36, 8); fillOnly(cr, ui::lemon);
  cairo_restore(cr);
  // The path is built once more after the clip is lifted, to redraw the border over the hills'
  // edges.
  roundedRect(cr, 12, 18, 76, 64, 10);
  strokeOutline(cr, L);
}

void extra(cairo_t* cr) {
  starPath(cr, 40, 56, 28, 12, 5);
  fillOutline(cr, ui::lemon, L);
  heartPath(cr, 70, 34, 28);
  fillOutline(cr, ui::pinkDeep, L);
  sparkle(cr, 74, 72, 9);
  sparkle(cr, 26, 26, 7);
}

// Torso and legs are one polygon with mirrored x values, such as 34 and 66 or 44 and 56. The
// pointed ears are painted after the head, so their outlines lie on top of it.
void body(cairo_t* cr) {
  circlePath(cr, 50, 26, 16);
  fillOutline(cr, kSkin, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 38, 44); cairo_line_to(cr, 62, 44); cairo_line_to(cr, 66, 70);
  cairo_line_to(cr, 58, 70); cairo_line_to(cr, 56, 92); cairo_line_to(cr, 44, 92);
  cairo_line_to(cr, 42, 70); cairo_line_to(cr, 34, 70);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, kSkin, L);
  for (double s : {-1.0, 1.0}) {
    roundPolygonPath(cr, {50 + s * 6, 16, 50 + s * 16, 4, 50 + s * 16, 20});
    fillOutline(cr, kSkin, 3.5);
  }
}

void furniture(cairo_t* cr) {
  roundedRect(cr, 18, 26, 64, 36, 12);
  fillOutline(cr, ui::pink, L);
  roundedRect(cr, 10, 46, 20, 30, 8);
  fillOutline(cr, lighter(ui::pink, 0.2), L);
  roundedRect(cr, 70, 46, 20, 30, 8);
  fillOutline(cr, lighter(ui::pink, 0.2), L);
  // The seat follows the back and the arms. It spans x 26 to 74 and overlaps the arms' inner edges
  // at 30 and 70, which puts it in front.
  roundedRect(cr, 26, 54, 48, 20, 6);
  fillOutline(cr, lighter(ui::pink, 0.35), L);
  line(cr, 20, 78, 18, 88, 5, outlineColor());
  line(cr, 80, 78, 82, 88, 5, outlineColor());
}

// Shows the floor in perspective: the far edge runs from x = 30 to 70 at y = 30, and the near edge
// from 8 to 92 at y = 80. Both sets of lines are interpolated between these edges, so the
// constants depend on the polygon's corners.
void floorTiles(cairo_t* cr) {
  roundPolygonPath(cr, {30, 30, 70, 30, 92, 80, 8, 80});
  fillOutline(cr, hex(0xf6d7b0), L);
  for (int i = 1; i < 4; ++i) {
    double t = i / 4.0;
    // Splits both edges into quarters and joins matching points: t = 0.25 goes from x = 40 to 29,
    // while the middle line stays at 50.
    line(cr, 30 + 40 * t, 30, 8 + 84 * t, 80, 2.5, hex(0xc99a6e));
  }
  for (double y : {42.0, 58.0}) {
    // Here t is the share of the depth. At y = 42 it is 0.24, so the line runs from about 24.7 to
    // 75.3 and ends on the slanted sides. The rows are 12, 16 and 22 units high, growing towards
    // the viewer.
    double t = (y - 30) / 50;
    line(cr, 30 - 22 * t, y, 70 + 22 * t, y, 2.5, hex(0xc99a6e));
  }
}

void window(cairo_t* cr) {
  roundedRect(cr, 18, 16, 64, 68, 8);
  fillOutline(cr, kWhite, L);
  roundedRect(cr, 25, 23, 50, 54, 4);
  fillOnly(cr, lighter(ui::sky, 0.2));
  line(cr, 50, 23, 50, 77, 5, kWhite);
  line(cr, 25, 50, 75, 50, 5, kWhite);
  ellipsePath(cr, 38, 36, 7, 4); fillOnly(cr, kWhite);
  cairo_new_path(cr);
  // The left curtain hangs outside the frame at x = 12 and curves in over the pane. The right one
  // repeats it with every x taken from 100, so 12 becomes 88 and 30 becomes 70.
  cairo_move_to(cr, 12, 16); cairo_curve_to(cr, 30, 30, 24, 60, 16, 84); cairo_line_to(cr, 12, 84);
  cairo_close_path(cr);
  fillOutline(cr, ui::pink, 3.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 88, 16); cairo_curve_to(cr, 70, 30, 76, 60, 84, 84); cairo_line_to(cr, 88, 84);
  cairo_close_path(cr);
  fillOutline(cr, ui::pink, 3.5);
}

void horns(cairo_t* cr) {
  // Unlike the cat ears, the horns come after the hair dome. It rises to y = 60, so their bases at
  // 64 to 66 stand on the hair in full view.
  cairo_new_path(cr);
  cairo_arc(cr, 50, 90, 30, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillOutline(cr, kHair, L);
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50 + s * 10, 64);
    cairo_curve_to(cr, 50 + s * 8, 40, 50 + s * 20, 20, 50 + s * 36, 12);
    cairo_curve_to(cr, 50 + s * 32, 28, 50 + s * 30, 48, 50 + s * 26, 66);
    cairo_close_path(cr);
    fillOutline(cr, ui::lilac, L);
    // Two short ridges on each horn, mirrored with it because their x values use the same s.
    line(cr, 50 + s * 14, 52, 50 + s * 24, 50, 2.5, darker(ui::lilac, 0.25));
    line(cr, 50 + s * 16, 40, 50 + s * 26, 36, 2.5, darker(ui::lilac, 0.25));
  }
}

void person(cairo_t* cr) {
  // The character library: a cat-girl face.
  backHair(cr);
  for (double s : {-1.0, 1.0}) {
    roundPolygonPath(cr, {50 + s * 10, 30, 50 + s * 28, 8, 50 + s * 30, 34});
    fillOutline(cr, kHair, 3.5);
  }
  for (double x : {41.0, 59.0}) {
    ellipsePath(cr, x, 60, 4, 5);
    fillOnly(cr, outlineColor());
  }
  ellipsePath(cr, 34, 67, 4, 2.5); fillOnly(cr, ui::pink);
  ellipsePath(cr, 66, 67, 4, 2.5); fillOnly(cr, ui::pink);
}

}  // namespace

// Built once on the first call, with a reference that stays valid for the whole run. glyph() looks
// here after the interface table, so a name present in both gives the interface drawing. The key
// "floor" belongs to floorTiles; a new drawing can be found by name only once it has an entry
// here.
const std::vector<GlyphEntry>& wardrobeGlyphs() {
  static const std::vector<GlyphEntry> table = {
      {"wings", wings}, {"eyes", eyes}, {"pigtails", pigtails}, {"backHair", backHair},
      {"fringe", fringe}, {"catEars", catEars}, {"nose", nose}, {"blush", blush},
      {"brows", brows}, {"longSkirt", longSkirt}, {"skirt", skirt}, {"mouth", mouth},
      {"necklace", necklace}, {"glasses", glasses}, {"hat", hat}, {"earrings", earrings},
      {"pants", pants}, {"shoe", shoe}, {"socks", socks}, {"scarf", scarf},
      {"sweater", sweater}, {"apron", apron}, {"tshirt", tshirt}, {"dress", dress},
      {"shelf", shelf}, {"bag", bag}, {"user", user}, {"textBubble", textBubble},
      {"landscape", landscape}, {"extra", extra}, {"body", body}, {"furniture", furniture},
      {"floor", floorTiles}, {"window", window}, {"horns", horns}, {"person", person},
      {"hairCap", hairCap},
  };
  return table;
}

}  // namespace artgen::world

// Glyphs of the interface buttons (close, arrows, save, camera, switches ...).
#include <cmath>

#include "world/glyphs.h"
#include "world/paint.h"

namespace artgen::world {
namespace {

// Short alias for the shared outline width. Small details pass their own thinner widths, such as
// 3.5 or 2.5, so that the line does not swamp them.
constexpr double L = kGlyphLine;
const Rgb kWhite = ui::white;

// Both bands go into one path, so both outlines are drawn before both fills and
// the crossing reads as one shape.
void close(cairo_t* cr) {
  cairo_move_to(cr, 28, 28); cairo_line_to(cr, 72, 72);
  cairo_move_to(cr, 72, 28); cairo_line_to(cr, 28, 72);
  band(cr, 18, kWhite);
}

// The arms cross at the centre and run 26 units each way. With band's round caps of 9 + 4.5 units
// the outlined sign spans about 10.5 to 89.5.
void plus(cairo_t* cr) {
  cairo_move_to(cr, 50, 24); cairo_line_to(cr, 50, 76);
  cairo_move_to(cr, 24, 50); cairo_line_to(cr, 76, 50);
  band(cr, 18, kWhite);
}

// Turns one right-pointing arrow about the centre of the square, so the four directions share the
// same coordinates. The save and restore pair keeps the rotation from reaching whatever is drawn
// next.
void arrowShape(cairo_t* cr, double angle) {
  cairo_save(cr);
  // Cairo applies the latest transform to the points first: they move so that (50, 50) becomes the
  // origin, then turn, then move back. Without this pair the arrow would swing around the square's
  // top left corner.
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -50, -50);
  // Points right.
  roundPolygonPath(cr, {22, 40, 52, 40, 52, 22, 80, 50, 52, 78, 52, 60, 22, 60});
  fillOutline(cr, kWhite, L);
  cairo_restore(cr);
}
void arrowRight(cairo_t* cr) { arrowShape(cr, 0); }
void arrowLeft(cairo_t* cr) { arrowShape(cr, M_PI); }
// With y growing downwards, a positive angle turns clockwise on screen, so up is the negative
// quarter turn and down the positive one.
void arrowUp(cairo_t* cr) { arrowShape(cr, -M_PI / 2); }
void arrowDown(cairo_t* cr) { arrowShape(cr, M_PI / 2); }

void back(cairo_t* cr) {
  // A curved "return" arrow.
  cairo_new_path(cr);
  // The half circle runs clockwise from (52, 34) through (74, 56) to (52, 78), so its upper end
  // meets the arrow head at the head's middle height of 34.
  cairo_arc(cr, 52, 56, 22, -M_PI / 2, M_PI / 2);
  band(cr, 12, kWhite);
  polygonPath(cr, {20, 34, 46, 18, 46, 50});
  fillOutline(cr, kWhite, L);
  // Paints over the outlines where shaft and head meet. The head's base lies at x = 46 and the
  // shaft's round cap reaches back to 52 - 10.5 = 41.5, so without this patch dark lines would cut
  // the arrow in two.
  cairo_rectangle(cr, 42, 29, 10, 10);
  fillOnly(cr, kWhite);
}

// Painted from back to front: the body, the shutter at its top edge with a dark slot, then the
// label with a heart. Each piece lies over the one before, so the order matters.
void save(cairo_t* cr) {
  roundedRect(cr, 20, 18, 60, 64, 10);
  fillOutline(cr, ui::lilac, L);
  roundedRect(cr, 32, 18, 36, 22, 3);
  fillOutline(cr, kWhite, L);
  cairo_rectangle(cr, 56, 23, 7, 12);
  fillOnly(cr, outlineColor());
  roundedRect(cr, 28, 50, 44, 26, 5);
  fillOutline(cr, kWhite, L);
  heartPath(cr, 50, 62, 16);
  fillOnly(cr, ui::pinkDeep);
}

// Works in a frame turned by 36 degrees, with the origin at the middle of the block. The white end
// covers x from 6 to 32, and 32 is also the block's right edge (-32 + 64), so the two line up.
void eraser(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 52);
  cairo_rotate(cr, -M_PI / 5);
  roundedRect(cr, -32, -16, 64, 32, 7);
  fillOutline(cr, ui::pink, L);
  roundedRect(cr, 6, -16, 26, 32, 7);
  fillOutline(cr, kWhite, L);
  cairo_restore(cr);
  // Drawn after the restore so that the ground line stays level while the block above it is
  // tilted.
  cairo_move_to(cr, 24, 82); cairo_line_to(cr, 76, 82);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, L); cairo_stroke(cr);
}

// The pencil lies along the local x axis, tip at -40 and rubber end at 34. The turn of minus 45
// degrees puts the tip at the lower left, near (21.7, 78.3).
void pencil(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4);
  polygonPath(cr, {-22, -10, 18, -10, 18, 10, -22, 10});
  fillOutline(cr, ui::lemon, L);
  roundedRect(cr, 18, -10, 16, 20, 5);
  fillOutline(cr, ui::pink, L);
  polygonPath(cr, {-22, -10, -40, 0, -22, 10});
  fillOutline(cr, ui::cream, L);
  // The lead reuses the cone's tip point. At x = -34 the cone is about 3.3 units to each side of
  // the axis, so a half height of 3.5 fills it from edge to edge.
  polygonPath(cr, {-34, -3.5, -40, 0, -34, 3.5});
  fillOnly(cr, outlineColor());
  cairo_restore(cr);
}

void bin(cairo_t* cr) {
  roundPolygonPath(cr, {26, 34, 74, 34, 69, 84, 31, 84});
  fillOutline(cr, ui::mint, L);
  // The three grooves are collected as separate sub-paths and stroked together, after the body, so
  // they show on top of its fill.
  for (double x : {41.0, 50.0, 59.0}) {
    cairo_move_to(cr, x, 44); cairo_line_to(cr, x, 74);
  }
  setColor(cr, darker(ui::mint, 0.35)); cairo_set_line_width(cr, 4); cairo_stroke(cr);
  // The lid and handle come last: the lid spans y 24 to 35 and hides the body's top edge at 34.
  roundedRect(cr, 20, 24, 60, 11, 5);
  fillOutline(cr, kWhite, L);
  roundedRect(cr, 41, 15, 18, 10, 4);
  fillOutline(cr, kWhite, L);
}

void camera(cairo_t* cr) {
  // The top hump goes first because the body, starting at y = 32, must cover its lower part, which
  // reaches down to 38.
  roundedRect(cr, 36, 24, 28, 14, 5);
  fillOutline(cr, ui::lilac, L);
  roundedRect(cr, 16, 32, 68, 48, 12);
  fillOutline(cr, kWhite, L);
  circlePath(cr, 50, 56, 17);
  fillOutline(cr, ui::sky, L);
  circlePath(cr, 50, 56, 8);
  fillOnly(cr, outlineColor());
  circlePath(cr, 45, 51, 3.5);
  fillOnly(cr, kWhite);
  circlePath(cr, 73, 42, 4);
  fillOnly(cr, ui::pinkDeep);
}

// Draws both switch states from one track. The knob centre is 28 or 72, the same distance from the
// middle at 50, so the two pictures mirror each other and swap without the track moving.
void toggle(cairo_t* cr, bool on) {
  // Drawn wider than the square: the switch pictures give it a wide box.
  roundedRect(cr, 4, 28, 92, 44, 22);
  // The 28 and 72 passed here are the track's top and bottom (28 + 44). If the track moves or
  // changes height, they have to change with it.
  if (on) gradientOutline(cr, lighter(ui::mint, 0.2), darker(ui::mint, 0.1), 28, 72, L);
  else gradientOutline(cr, lighter(ui::grey, 0.2), ui::grey, 28, 72, L);
  double knobX = on ? 72 : 28;
  circlePath(cr, knobX, 50, 17);
  fillOutline(cr, kWhite, L);
  if (on) {
    heartPath(cr, 72, 50, 16);
    fillOnly(cr, ui::pinkDeep);
  } else {
    circlePath(cr, 28, 50, 6);
    fillOnly(cr, ui::grey);
  }
}
void switchOn(cairo_t* cr) { toggle(cr, true); }
void switchOff(cairo_t* cr) { toggle(cr, false); }

void share(cairo_t* cr) {
  roundedRect(cr, 20, 40, 60, 42, 10);
  fillOutline(cr, ui::sky, L);
  // The shaft starts inside the box and leaves through its top edge, so it must be painted after
  // the box. The arrow head then covers the shaft's upper end.
  cairo_move_to(cr, 50, 62); cairo_line_to(cr, 50, 26);
  band(cr, 10, kWhite);
  roundPolygonPath(cr, {34, 32, 50, 14, 66, 32});
  fillOutline(cr, kWhite, L);
}

void gallery(cairo_t* cr) {
  roundedRect(cr, 16, 22, 68, 56, 10);
  fillOutline(cr, kWhite, L);
  roundedRect(cr, 24, 30, 52, 40, 5);
  fillOnly(cr, lighter(ui::sky, 0.3));
  // The hills end at y = 70 and span x 24 to 76, exactly the lower edge and width of the picture
  // area, so no clip is needed.
  polygonPath(cr, {24, 70, 42, 46, 56, 62, 64, 54, 76, 70});
  fillOnly(cr, ui::mint);
  circlePath(cr, 64, 40, 6);
  fillOnly(cr, ui::lemon);
  // The picture frame is traced again because the fills above have painted up to its edge.
  // Stroking it last gives an unbroken line.
  roundedRect(cr, 24, 30, 52, 40, 5);
  strokeOutline(cr, 2.5);
}

void dice(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, 0.2);
  roundedRect(cr, -30, -30, 60, 60, 14);
  fillOutline(cr, kWhite, L);
  // Only the first element names std::pair. That fixes the element type of the list, and the bare
  // braces after it are converted to the same type.
  for (auto [x, y] : {std::pair{-15.0, -15.0}, {15.0, 15.0}, {0.0, 0.0}, {15.0, -15.0}, {-15.0, 15.0}}) {
    circlePath(cr, x, y, 6);
    fillOnly(cr, ui::pinkDeep);
  }
  cairo_restore(cr);
}

// The ring covers 1.8 pi, or 324 degrees, which leaves a gap of 36 degrees at the top for the
// arrow head.
void reset(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 50, 52, 25, -M_PI * 0.35, M_PI * 1.45);
  band(cr, 11, kWhite);
  // Must equal the start angle of the arc above, because the head is placed at that end. At -63
  // degrees the point is about (61.3, 29.7).
  double a = -M_PI * 0.35;
  double x = 50 + 25 * std::cos(a), y = 52 + 25 * std::sin(a);
  polygonPath(cr, {x - 12, y - 12, x + 14, y - 6, x + 2, y + 14});
  fillOutline(cr, kWhite, L);
}

// The two triangles use mirrored x values around the dashed axis at 50: 44 pairs with 56 and 14
// with 86. Change both sides together.
void mirror(cairo_t* cr) {
  roundPolygonPath(cr, {44, 24, 44, 76, 14, 76});
  fillOutline(cr, kWhite, L);
  polygonPath(cr, {56, 24, 56, 76, 86, 76});
  fillOutline(cr, ui::pink, L);
  cairo_move_to(cr, 50, 14); cairo_line_to(cr, 50, 86);
  dashedStroke(cr, outlineColor(), 3.5, 6, 6);
}

// Draws three diamond sheets, 13 units apart, and only the uppermost takes the colour `top`. The
// stack reaches from topY to topY + 54, so 22 ends at 76 and 30 ends at 84.
void layerStack(cairo_t* cr, double topY, Rgb top) {
  // Counts down so that the lowest sheet is painted first and each higher one overlaps it.
  for (int i = 2; i >= 0; --i) {
    double y = topY + i * 13;
    roundPolygonPath(cr, {50, y, 80, y + 14, 50, y + 28, 20, y + 14});
    fillOutline(cr, i == 0 ? top : kWhite, L);
  }
}
void layers(cairo_t* cr) { layerStack(cr, 22, ui::lilac); }

void layerArrow(cairo_t* cr, bool up) {
  layerStack(cr, 30, ui::pink);
  cairo_save(cr);
  cairo_translate(cr, 80, up ? 26 : 72);
  // One arrow shape serves both directions. It points up from its local origin, and the negative y
  // scale flips it: the tip is at 26 - 16 = 10 for up and 72 + 16 = 88 for down.
  if (!up) cairo_scale(cr, 1, -1);
  roundPolygonPath(cr, {0, -16, 13, 0, 5, 0, 5, 14, -5, 14, -5, 0, -13, 0});
  fillOutline(cr, ui::lemon, L);
  cairo_restore(cr);
}
void layerUp(cairo_t* cr) { layerArrow(cr, true); }
void layerDown(cairo_t* cr) { layerArrow(cr, false); }

// A positive sign gives a plus in the lens, and other values give a minus.
void magnifier(cairo_t* cr, int sign) {
  // The handle comes before the lens so that the lens covers its inner end. The point (60, 60) is
  // about 25.5 from the lens centre, and its round cap reaches back inside the radius of 24.
  cairo_move_to(cr, 60, 60); cairo_line_to(cr, 80, 80);
  band(cr, 12, ui::pink);
  circlePath(cr, 42, 42, 24);
  fillOutline(cr, lighter(ui::sky, 0.5), L);
  cairo_move_to(cr, 31, 42); cairo_line_to(cr, 53, 42);
  // The vertical bar joins the same path as the horizontal one, so a single stroke draws the plus
  // without a seam.
  if (sign > 0) { cairo_move_to(cr, 42, 31); cairo_line_to(cr, 42, 53); }
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 6); cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}
void zoomIn(cairo_t* cr) { magnifier(cr, 1); }
void zoomOut(cairo_t* cr) { magnifier(cr, -1); }

void store(cairo_t* cr) {
  roundedRect(cr, 22, 44, 56, 38, 5);
  fillOutline(cr, kWhite, L);
  roundedRect(cr, 42, 56, 16, 26, 3);
  fillOutline(cr, ui::sky, L);
  // Striped awning with scalloped edge.
  for (int i = 0; i < 5; ++i) {
    double x = 16 + i * 13.6;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 24);
    cairo_line_to(cr, x + 13.6, 24);
    cairo_line_to(cr, x + 13.6, 40);
    // The radius is half the strip width, so the arc begins at the current point and ends at (x,
    // 40). From 0 to pi it passes below the centre, which makes the scallop hang down to 46.8.
    cairo_arc(cr, x + 6.8, 40, 6.8, 0, M_PI);
    cairo_close_path(cr);
    fillOutline(cr, i % 2 ? kWhite : ui::pink, 3.5);
  }
  // Painted last to cover the tops of the strips, which start at y = 24 while this board reaches
  // down to 26.
  roundedRect(cr, 14, 18, 72, 8, 4);
  fillOutline(cr, ui::pinkDeep, L);
}

void giftBox(cairo_t* cr) {
  roundedRect(cr, 22, 44, 56, 38, 5);
  fillOutline(cr, ui::pink, L);
  roundedRect(cr, 17, 32, 66, 16, 5);
  fillOutline(cr, lighter(ui::pink, 0.3), L);
  // The ribbon starts at the lid's top and is 50 high, so it ends at y = 82 with the bottom of the
  // box. It has to follow both box and lid to run across the two.
  cairo_rectangle(cr, 44, 32, 12, 50);
  fillOutline(cr, ui::lemon, 3.5);
  // Bow.
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 31);
    cairo_curve_to(cr, 50 + s * 6, 12, 50 + s * 28, 14, 50 + s * 20, 30);
    cairo_close_path(cr);
    fillOutline(cr, ui::lemon, L);
  }
  // The knot hides the point where both loops start.
  circlePath(cr, 50, 30, 5);
  fillOutline(cr, ui::lemon, 3.5);
}

void coin(cairo_t* cr) {
  circlePath(cr, 50, 52, 32);
  // The gradient limits 20 and 84 are the top and bottom of the circle, 52 - 32 and 52 + 32.
  gradientOutline(cr, hex(0xffe27a), hex(0xf5b53d), 20, 84, L);
  circlePath(cr, 50, 52, 23);
  setColor(cr, hex(0xd9962b)); cairo_set_line_width(cr, 3); cairo_stroke(cr);
  // A paw print stamped in the middle.
  circlePath(cr, 50, 58, 9);
  fillOnly(cr, hex(0xd9962b));
  for (auto [x, y] : {std::pair{38.0, 46.0}, {45.0, 40.0}, {55.0, 40.0}, {62.0, 46.0}}) {
    circlePath(cr, x, y, 4.2);
    fillOnly(cr, hex(0xd9962b));
  }
  ellipsePath(cr, 38, 34, 8, 4);
  fillOnly(cr, kWhite, 0.7);
}

// The lid's flat edge at y = 50 lies over the base, which starts at 46. The metal straps are
// painted after both, down to the base's bottom at 82, and the lock goes over the seam.
void chest(cairo_t* cr) {
  roundedRect(cr, 16, 46, 68, 36, 6);
  fillOutline(cr, hex(0xc98b5a), L);
  cairo_new_path(cr);
  cairo_move_to(cr, 16, 50);
  cairo_curve_to(cr, 16, 22, 84, 22, 84, 50);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xdda06c), L);
  for (double x : {30.0, 70.0}) {
    cairo_rectangle(cr, x - 4, 30, 8, 52);
    fillOutline(cr, ui::gold, 3);
  }
  roundedRect(cr, 42, 44, 16, 18, 4);
  fillOutline(cr, ui::gold, L);
  circlePath(cr, 50, 52, 3);
  fillOnly(cr, outlineColor());
}

// Builds the outlined rounded triangle by hand, because band only strokes and would leave the
// middle open.
void play(cairo_t* cr) {
  roundPolygonPath(cr, {36, 24, 78, 50, 36, 76});
  // The preserve calls keep the path for the next pass. The dark stroke is 21 wide and the white
  // one 12, so 4.5 units show outside, and the final fill covers the dark stroke's inner half.
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 12 + 2 * L); cairo_stroke_preserve(cr);
  setColor(cr, kWhite); cairo_set_line_width(cr, 12); cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// The beam is painted first, the two stems share one band, and the note heads come last to cover
// the stems' lower ends.
void music(cairo_t* cr) {
  polygonPath(cr, {38, 30, 74, 20, 74, 30, 38, 40});
  fillOutline(cr, kWhite, L);
  cairo_move_to(cr, 38, 34); cairo_line_to(cr, 38, 70);
  cairo_move_to(cr, 74, 24); cairo_line_to(cr, 74, 62);
  band(cr, 6, kWhite);
  ellipsePath(cr, 30, 72, 11, 9);
  fillOutline(cr, kWhite, L);
  ellipsePath(cr, 66, 64, 11, 9);
  fillOutline(cr, kWhite, L);
}

void sound(cairo_t* cr) {
  roundPolygonPath(cr, {18, 40, 32, 40, 50, 24, 50, 76, 32, 60, 18, 60});
  fillOutline(cr, kWhite, L);
  for (double r : {14.0, 26.0}) {
    // cairo_arc draws a straight line from the current point to the start of the arc if there is
    // one. Clearing the path first keeps each wave a separate curve.
    cairo_new_path(cr);
    cairo_arc(cr, 52, 50, r, -M_PI / 4, M_PI / 4);
    band(cr, 5, kWhite);
  }
}

// Traces the gear as 32 points at steps of 11.25 degrees, four for each tooth: two at radius 36
// for the tip, then two at 27 for the gap. The steps between the radii form the sloping flanks.
void settings(cairo_t* cr) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * 2 * M_PI / (teeth * 4);
    double r = (i % 4 < 2) ? 36 : 27;
    double x = 50 + r * std::cos(a), y = 50 + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, kWhite, L);
  circlePath(cr, 50, 50, 11);
  fillOutline(cr, ui::lilac, L);
}

void language(cairo_t* cr) {
  circlePath(cr, 50, 50, 32);
  fillOutline(cr, ui::sky, L);
  // Continents as soft blobs.
  ellipsePath(cr, 40, 40, 12, 9);
  fillOnly(cr, ui::mint);
  ellipsePath(cr, 62, 62, 11, 8);
  fillOnly(cr, ui::mint);
  // The ellipse is 32 high like the globe, so this meridian touches the rim at the top and bottom.
  ellipsePath(cr, 50, 50, 14, 32);
  setColor(cr, kWhite); cairo_set_line_width(cr, 3); cairo_stroke(cr);
  cairo_move_to(cr, 18, 50); cairo_line_to(cr, 82, 50);
  // At 16 units from the middle, the circle is about 27.7 wide to each side, so the lines stop at
  // 50 - 27 = 23 and 50 + 27 = 77, just inside the rim.
  cairo_move_to(cr, 23, 34); cairo_line_to(cr, 77, 34);
  cairo_move_to(cr, 23, 66); cairo_line_to(cr, 77, 66);
  // Uses the white colour and the width 3 set for the meridian: cairo_stroke clears the path but
  // keeps those settings.
  cairo_stroke(cr);
  // The rim is drawn again because the white lines run into it.
  circlePath(cr, 50, 50, 32);
  strokeOutline(cr, L);
}

void home(cairo_t* cr) {
  roundedRect(cr, 26, 46, 48, 36, 5);
  fillOutline(cr, kWhite, L);
  // The roof follows the walls, so that its lower edge at y = 50 hides their top at 46.
  roundPolygonPath(cr, {16, 50, 50, 18, 84, 50});
  fillOutline(cr, ui::pink, L);
  roundedRect(cr, 42, 58, 16, 24, 4);
  fillOutline(cr, ui::lemon, L);
}

void check(cairo_t* cr) {
  cairo_move_to(cr, 24, 52); cairo_line_to(cr, 43, 70); cairo_line_to(cr, 77, 31);
  band(cr, 14, kWhite);
}

void info(cairo_t* cr) {
  circlePath(cr, 50, 26, 8);
  fillOutline(cr, kWhite, L);
  cairo_move_to(cr, 50, 44); cairo_line_to(cr, 50, 76);
  band(cr, 14, kWhite);
}

void question(cairo_t* cr) {
  // Starts the hook at (35, 36), goes over the top and ends at 54 degrees on the right, near
  // (58.8, 48.1). The following line_to continues from there to the foot of the stem.
  cairo_new_path(cr);
  cairo_arc(cr, 50, 36, 15, M_PI, M_PI * 2.3);
  cairo_line_to(cr, 50, 60);
  band(cr, 11, kWhite);
  circlePath(cr, 50, 78, 7);
  fillOutline(cr, kWhite, L);
}

void palette(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 18);
  cairo_curve_to(cr, 88, 18, 90, 64, 74, 72);
  cairo_curve_to(cr, 62, 78, 62, 64, 52, 70);
  cairo_curve_to(cr, 42, 78, 52, 86, 40, 84);
  cairo_curve_to(cr, 14, 82, 10, 20, 50, 18);
  cairo_close_path(cr);
  fillOutline(cr, ui::cream, L);
  // Colours and positions are paired by index. The loop bound of 5 has to match the length of both
  // arrays.
  const Rgb dots[] = {ui::pinkDeep, ui::lemon, ui::mint, ui::sky, ui::lilac};
  const double pos[][2] = {{34, 36}, {50, 30}, {66, 36}, {70, 52}, {30, 54}};
  for (int i = 0; i < 5; ++i) {
    circlePath(cr, pos[i][0], pos[i][1], 6.5);
    fillOutline(cr, dots[i], 3);
  }
}

// Only sets the current path, without painting. The caller needs the same shape several times, for
// its fill, its clip and its outline.
void dropPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 14);
  cairo_curve_to(cr, 60, 32, 76, 46, 76, 60);
  cairo_curve_to(cr, 76, 76, 64, 86, 50, 86);
  cairo_curve_to(cr, 36, 86, 24, 76, 24, 60);
  cairo_curve_to(cr, 24, 46, 40, 32, 50, 14);
  cairo_close_path(cr);
}
void opacity(cairo_t* cr) {
  dropPath(cr);
  fillOutline(cr, kWhite, L);
  // cairo_clip can only make the clip smaller, so save and restore are what remove it again. The
  // rectangle starts at x = 50, so only the right half of the drop turns blue.
  cairo_save(cr);
  dropPath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 50, 0, 50, 100);
  fillOnly(cr, ui::sky);
  cairo_restore(cr);
  // The blue fill covers the inner part of the outline on the right, so the outline is stroked
  // once more after the clip is gone.
  dropPath(cr);
  strokeOutline(cr, L);
}

void position(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    // Saving inside the loop makes every turn start from the same base. The arrow points up, and
    // the turns of 0, 90, 180 and 270 degrees give up, right, down and left.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, i * M_PI / 2);
    roundPolygonPath(cr, {0, -38, 12, -24, 5, -24, 5, -6, -5, -6, -5, -24, -12, -24});
    fillOutline(cr, kWhite, 3.5);
    cairo_restore(cr);
  }
  // The hub has radius 8 and the shafts end 6 units from the centre, so it covers their inner
  // ends.
  circlePath(cr, 50, 50, 8);
  fillOutline(cr, ui::pink, 3.5);
}

void heart(cairo_t* cr) {
  heartPath(cr, 50, 50, 70);
  fillOutline(cr, ui::pinkDeep, L);
  ellipsePath(cr, 34, 38, 7, 5);
  fillOnly(cr, kWhite, 0.7);
}

void star(cairo_t* cr) {
  starPath(cr, 50, 53, 38, 17, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::lemon, L);
  ellipsePath(cr, 42, 42, 5, 3.5);
  fillOnly(cr, kWhite, 0.8);
}

void menu(cairo_t* cr) {
  for (double y : {30.0, 50.0, 70.0}) {
    cairo_move_to(cr, 26, y); cairo_line_to(cr, 74, y);
    // A band for every bar keeps them apart: each is 10 + 9 = 19 units high with its outline, and
    // at a spacing of 20 one unit stays free between them.
    band(cr, 10, kWhite);
  }
}

// Ears go first so that the head covers their bases, but the pink inner ears come after the head
// because they reach down onto it. Other parts mirror around x = 50.
void catHead(cairo_t* cr, Rgb fur) {
  roundPolygonPath(cr, {22, 44, 26, 14, 46, 30});
  fillOutline(cr, fur, L);
  polygonPath(cr, {78, 44, 74, 14, 54, 30});
  fillOutline(cr, fur, L);
  ellipsePath(cr, 50, 54, 32, 28);
  fillOutline(cr, fur, L);
  polygonPath(cr, {28, 36, 29, 22, 39, 31});
  fillOnly(cr, ui::pink);
  polygonPath(cr, {72, 36, 71, 22, 61, 31});
  fillOnly(cr, ui::pink);
  for (double x : {38.0, 62.0}) {
    ellipsePath(cr, x, 52, 4.5, 6);
    fillOnly(cr, outlineColor());
  }
  ellipsePath(cr, 30, 62, 5, 3);
  fillOnly(cr, ui::pink, 0.8);
  ellipsePath(cr, 70, 62, 5, 3);
  fillOnly(cr, ui::pink, 0.8);
  cairo_move_to(cr, 44, 62);
  // The two curves meet at (50, 62), which gives the mouth its small point in the middle.
  cairo_curve_to(cr, 46, 66, 50, 66, 50, 62);
  cairo_curve_to(cr, 50, 66, 54, 66, 56, 62);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 3); cairo_stroke(cr);
}
// The shoulders are painted before the head, which overlaps them: they rise to y = 66 while the
// chin reaches 82.
void character(cairo_t* cr) {
  // A little cat-girl bust.
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 90);
  cairo_curve_to(cr, 20, 70, 34, 66, 50, 66);
  cairo_curve_to(cr, 66, 66, 80, 70, 82, 90);
  cairo_close_path(cr);
  fillOutline(cr, ui::lilac, L);
  catHead(cr, ui::cream);
}
void paw(cairo_t* cr) {
  ellipsePath(cr, 50, 62, 20, 17);
  fillOutline(cr, ui::pink, L);
  for (auto [x, y] : {std::pair{26.0, 42.0}, {40.0, 28.0}, {60.0, 28.0}, {74.0, 42.0}}) {
    ellipsePath(cr, x, y, 8, 10);
    fillOutline(cr, ui::pink, L);
  }
}
void catIcon(cairo_t* cr) { catHead(cr, ui::peach); }

void scene(cairo_t* cr) {
  roundedRect(cr, 14, 22, 72, 56, 10);
  fillOutline(cr, lighter(ui::sky, 0.3), L);
  // The hills are wider and lower than the card, for example 84 + 22 = 106 against its bottom at
  // 78, so they are clipped to the card's rounded shape.
  cairo_save(cr);
  roundedRect(cr, 14, 22, 72, 56, 10);
  cairo_clip(cr);
  ellipsePath(cr, 34, 84, 36, 22);
  fillOnly(cr, ui::mint);
  ellipsePath(cr, 74, 88, 30, 24);
  fillOnly(cr, darker(ui::mint, 0.08));
  circlePath(cr, 68, 40, 8);
  fillOnly(cr, ui::lemon);
  cairo_restore(cr);
  // cairo_clip consumed the earlier path, so the card is traced again. This stroke restores the
  // border that the hills partly covered.
  roundedRect(cr, 14, 22, 72, 56, 10);
  strokeOutline(cr, L);
}

void sticker(cairo_t* cr) {
  starPath(cr, 48, 52, 36, 18, 5, 0.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::pink, L);
  // Peeled corner.
  polygonPath(cr, {70, 70, 84, 60, 80, 80});
  fillOutline(cr, kWhite, 3.5);
  sparkle(cr, 38, 42, 7);
}

void text(cairo_t* cr) {
  cairo_move_to(cr, 26, 26); cairo_line_to(cr, 74, 26);
  cairo_move_to(cr, 50, 26); cairo_line_to(cr, 50, 78);
  band(cr, 13, kWhite);
}

void download(cairo_t* cr) {
  cairo_move_to(cr, 22, 62); cairo_line_to(cr, 22, 80); cairo_line_to(cr, 78, 80); cairo_line_to(cr, 78, 62);
  band(cr, 9, kWhite);
  cairo_move_to(cr, 50, 18); cairo_line_to(cr, 50, 52);
  band(cr, 10, kWhite);
  // The head follows the shaft to cover its lower end.
  roundPolygonPath(cr, {34, 48, 66, 48, 50, 66});
  fillOutline(cr, kWhite, L);
}

void videoAd(cairo_t* cr) {
  roundedRect(cr, 14, 26, 72, 52, 12);
  fillOutline(cr, kWhite, L);
  roundPolygonPath(cr, {42, 38, 64, 52, 42, 66});
  fillOutline(cr, ui::pinkDeep, 3.5);
  cairo_move_to(cr, 38, 26); cairo_line_to(cr, 30, 14);
  cairo_move_to(cr, 62, 26); cairo_line_to(cr, 70, 14);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, L); cairo_stroke(cr);
}

// The shackle is a half circle with two short legs. Its lower ends stop at y = 50, behind the
// body, which starts at 46 and therefore has to be painted later.
void lock(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 50, 42, 16, M_PI, 2 * M_PI);
  cairo_line_to(cr, 66, 50);
  // The left leg is a sub-path of its own, since the arc began at its upper end. Being in the same
  // path, its outline does not cut across the shackle's fill.
  cairo_move_to(cr, 34, 50);
  cairo_line_to(cr, 34, 42);
  band(cr, 8, ui::grey);
  roundedRect(cr, 24, 46, 52, 38, 9);
  fillOutline(cr, ui::lemon, L);
  circlePath(cr, 50, 61, 5);
  fillOnly(cr, outlineColor());
  cairo_move_to(cr, 50, 63); cairo_line_to(cr, 50, 73);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 5); cairo_stroke(cr);
}

void bubbles(cairo_t* cr) {
  for (auto [x, y, r] : {std::tuple{38.0, 56.0, 22.0}, {68.0, 36.0, 14.0}, {70.0, 70.0, 10.0}}) {
    circlePath(cr, x, y, r);
    fillOutline(cr, lighter(ui::sky, 0.4), L);
    // The highlight scales with the bubble. For r = 22 it sits 7.7 to the left and 8.8 up, with
    // radii of 6.6 and about 4.
    ellipsePath(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18);
    fillOnly(cr, kWhite);
  }
  heartPath(cr, 38, 57, 18);
  fillOnly(cr, ui::pinkDeep);
}

void wand(cairo_t* cr) {
  cairo_move_to(cr, 26, 80); cairo_line_to(cr, 56, 46);
  band(cr, 8, ui::lilac);
  // The star is painted over the upper end of the stick.
  starPath(cr, 62, 38, 22, 10, 5, 0.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::lemon, L);
  sparkle(cr, 28, 30, 8);
  sparkle(cr, 84, 66, 6);
}

void clock(cairo_t* cr) {
  circlePath(cr, 50, 52, 32);
  fillOutline(cr, kWhite, L);
  // Both hands start at the dial's centre and share one stroke. The upright one is 20 long and the
  // other about 16, and the pink pin then covers their joint.
  cairo_move_to(cr, 50, 52); cairo_line_to(cr, 50, 32);
  cairo_move_to(cr, 50, 52); cairo_line_to(cr, 64, 60);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 5); cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circlePath(cr, 50, 52, 4);
  fillOnly(cr, ui::pinkDeep);
}

void exitDoor(cairo_t* cr) {
  roundedRect(cr, 22, 16, 40, 68, 6);
  fillOutline(cr, ui::peach, L);
  circlePath(cr, 53, 52, 3.5);
  fillOnly(cr, outlineColor());
  cairo_move_to(cr, 50, 50); cairo_line_to(cr, 80, 50);
  band(cr, 8, kWhite);
  roundPolygonPath(cr, {72, 38, 88, 50, 72, 62});
  fillOutline(cr, kWhite, 3.5);
}

// Paints the bubble, then the tail, whose fill hides the bubble's bottom line at y = 70 where they
// cross.
void speech(cairo_t* cr, Rgb fill) {
  cairo_new_path(cr);
  roundedRect(cr, 14, 20, 72, 50, 22);
  fillOutline(cr, fill, L);
  roundPolygonPath(cr, {30, 64, 26, 84, 46, 66});
  fillOutline(cr, fill, L);
  // Refills the bubble 4.5 units inside its edge (14 + 4.5 = 18.5, 72 - 9 = 63). This hides most
  // of the tail's top edge, so bubble and tail read as one shape while the outer outline stays.
  roundedRect(cr, 18.5, 24.5, 63, 41, 18);
  fillOnly(cr, fill);
}
void social(cairo_t* cr) {
  speech(cr, kWhite);
  heartPath(cr, 50, 45, 30);
  fillOnly(cr, ui::pinkDeep);
}
void review(cairo_t* cr) {
  speech(cr, kWhite);
  starPath(cr, 50, 46, 17, 8, 5);
  fillOnly(cr, ui::gold);
}

void privacy(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 14);
  cairo_curve_to(cr, 62, 22, 74, 24, 80, 24);
  cairo_curve_to(cr, 80, 56, 70, 76, 50, 88);
  cairo_curve_to(cr, 30, 76, 20, 56, 20, 24);
  cairo_curve_to(cr, 26, 24, 38, 22, 50, 14);
  cairo_close_path(cr);
  fillOutline(cr, ui::mint, L);
  cairo_move_to(cr, 36, 50); cairo_line_to(cr, 46, 60); cairo_line_to(cr, 64, 40);
  band(cr, 7, kWhite);
}

// The arc sweeps 225 degrees clockwise, starting at the left at 162 degrees, and the arrow head is
// set on that starting end.
void rotate(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 50, 52, 26, M_PI * 0.9, M_PI * 2.15);
  band(cr, 10, kWhite);
  // Keep equal to the arc's start angle. It gives a point near (25.3, 60), and the triangle's tip
  // lies 16 units below it, so the arrow points down.
  double a = M_PI * 0.9;
  double x = 50 + 26 * std::cos(a), y = 52 + 26 * std::sin(a);
  roundPolygonPath(cr, {x - 13, y - 4, x + 11, y - 4, x - 1, y + 16});
  fillOutline(cr, kWhite, L);
}

void eye(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 50);
  cairo_curve_to(cr, 30, 24, 70, 24, 88, 50);
  cairo_curve_to(cr, 70, 76, 30, 76, 12, 50);
  cairo_close_path(cr);
  fillOutline(cr, kWhite, L);
  circlePath(cr, 50, 50, 15);
  fillOutline(cr, ui::lilac, 3.5);
  circlePath(cr, 50, 50, 6);
  fillOnly(cr, outlineColor());
  circlePath(cr, 45, 45, 4);
  fillOnly(cr, kWhite);
}

void record(cairo_t* cr) {
  circlePath(cr, 50, 50, 32);
  fillOutline(cr, kWhite, L);
  circlePath(cr, 50, 50, 20);
  fillOutline(cr, ui::coral, L);
  ellipsePath(cr, 44, 43, 6, 4);
  fillOnly(cr, kWhite, 0.7);
}

void crown(cairo_t* cr) {
  roundPolygonPath(cr, {18, 72, 16, 32, 34, 50, 50, 24, 66, 50, 84, 32, 82, 72});
  fillOutline(cr, ui::gold, L);
  // The headband covers y 68 to 80 and so hides the crown's straight lower edge at 72.
  roundedRect(cr, 18, 68, 64, 12, 4);
  fillOutline(cr, lighter(ui::gold, 0.3), L);
  for (double x : {34.0, 50.0, 66.0}) {
    circlePath(cr, x, 74, 3.5);
    fillOnly(cr, ui::pinkDeep);
  }
}

void minus(cairo_t* cr) {
  cairo_move_to(cr, 24, 50); cairo_line_to(cr, 76, 50);
  band(cr, 16, kWhite);
}

}  // namespace

// The table is built on the first call and then lives until the program ends, so the returned
// reference stays valid. The names are the lookup keys for glyph() and may differ from the
// function, as in "gift", "cat" and "exit". This table is searched first, so its names hide equal
// ones in the other tables.
const std::vector<GlyphEntry>& interfaceGlyphs() {
  static const std::vector<GlyphEntry> table = {
      {"close", close}, {"plus", plus}, {"minus", minus}, {"arrowLeft", arrowLeft},
      {"arrowRight", arrowRight}, {"arrowUp", arrowUp}, {"arrowDown", arrowDown}, {"back", back},
      {"save", save}, {"eraser", eraser}, {"pencil", pencil}, {"bin", bin}, {"camera", camera},
      {"switchOn", switchOn}, {"switchOff", switchOff}, {"share", share}, {"gallery", gallery},
      {"dice", dice}, {"reset", reset}, {"mirror", mirror}, {"layers", layers},
      {"layerUp", layerUp}, {"layerDown", layerDown}, {"zoomIn", zoomIn}, {"zoomOut", zoomOut},
      {"store", store}, {"gift", giftBox}, {"coin", coin}, {"chest", chest}, {"play", play},
      {"music", music}, {"sound", sound}, {"settings", settings}, {"language", language},
      {"home", home}, {"check", check}, {"info", info}, {"question", question},
      {"palette", palette}, {"opacity", opacity}, {"position", position}, {"heart", heart},
      {"star", star}, {"menu", menu}, {"character", character}, {"paw", paw}, {"cat", catIcon},
      {"scene", scene}, {"sticker", sticker}, {"text", text}, {"download", download},
      {"videoAd", videoAd}, {"lock", lock}, {"bubbles", bubbles}, {"wand", wand},
      {"clock", clock}, {"exit", exitDoor}, {"social", social}, {"review", review},
      {"privacy", privacy}, {"rotate", rotate}, {"eye", eye}, {"record", record},
      {"crown", crown},
  };
  return table;
}

}  // namespace artgen::world

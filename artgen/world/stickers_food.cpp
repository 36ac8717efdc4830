// Drawings of the food stickers (100-unit square, like the glyphs).
#include <cmath>

#include "core/random.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/stickers.h"

namespace artgen::world {
namespace {

// Each drawing works from back to front: it builds a cairo path, paints it, then lays the next
// shape partly over it, so the order of the statements decides what stays visible. Coordinates are
// written straight into the calls, with y growing downwards. The path, colour, line width, caps
// and joins live on the cairo_t that is passed along, and carry over from one step to the next.
// Two small helpers add faces and sprinkles to some of the drawings. The functions have internal
// linkage, so other code reaches them through the name table returned at the end.
constexpr double L = kGlyphLine;
const Rgb kCream = hex(0xfff6e8), kDough = hex(0xf2c58a), kChoco = hex(0x9a6146),
          kBerry = hex(0xf0506e);

// The loop mirrors an eye and a cheek about cx. The cheeks reach cx ± 16.5, so the surface
// underneath needs to be at least 33 units wide at that height. Callers draw the body first,
// because anything painted later would cover the face.
void face(cairo_t* cr, double cx, double cy) {
  for (double s : {-1.0, 1.0}) {
    circlePath(cr, cx + s * 7, cy, 2.6);
    fillOnly(cr, outlineColor());
    ellipsePath(cr, cx + s * 13, cy + 5, 3.5, 2.2);
    fillOnly(cr, ui::pink, 0.85);
  }
  cairo_move_to(cr, cx - 3, cy + 3);
  cairo_curve_to(cr, cx - 1.5, cy + 6, cx + 1.5, cy + 6, cx + 3, cy + 3);
  strokeOutline(cr, 2.2);
}

// Each call builds its own generator from the seed text, so the scatter does not depend on what
// was drawn earlier. Only the centres are kept inside the x, y, w, h box; with half a length of
// 2.5 and a round cap of 1.3, a sprinkle can reach 3.8 units beyond it.
void sprinkles(cairo_t* cr, const char* seed, double x, double y, double w, double h, int n) {
  Rng rng(seed);
  const Rgb colours[] = {ui::sky, ui::lemon, ui::mint, ui::lilac, ui::white};
  for (int i = 0; i < n; ++i) {
    // Half a turn of angles is enough because a line looks the same when reversed. Position and
    // angle use three draws per sprinkle, so adding or removing a draw moves all the sprinkles
    // after it.
    double px = rng.range(x, x + w), py = rng.range(y, y + h), a = rng.range(0, M_PI);
    cairo_move_to(cr, px - 2.5 * std::cos(a), py - 2.5 * std::sin(a));
    cairo_line_to(cr, px + 2.5 * std::cos(a), py + 2.5 * std::sin(a));
    setColor(cr, colours[i % 5]);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void cakeSlice(cairo_t* cr) {
  // A wedge seen from the front-side: sponge, cream layers, a strawberry on top.
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 52);
  cairo_line_to(cr, 70, 36);
  cairo_line_to(cr, 90, 48);
  cairo_line_to(cr, 90, 80);
  cairo_line_to(cr, 12, 86);
  cairo_close_path(cr);
  fillOutline(cr, kDough, L);
  // The cream lines climb 4 units from left to right, for example from 62 to 58, to follow the
  // slant of the slice.
  for (double y : {62.0, 74.0}) {
    cairo_move_to(cr, 12, y);
    cairo_line_to(cr, 90, y - 4);
    setColor(cr, kCream);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // The icing runs from x 10 to 92, 2 units wider than the sponge on both sides, so it hides the
  // sponge's top edge.
  cairo_move_to(cr, 10, 52);
  cairo_line_to(cr, 70, 34);
  cairo_line_to(cr, 92, 48);
  cairo_curve_to(cr, 80, 58, 60, 50, 50, 58);
  cairo_curve_to(cr, 40, 52, 24, 62, 10, 52);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xffd6e4), L);
  cairo_new_path(cr);
  cairo_move_to(cr, 62, 36);
  cairo_curve_to(cr, 50, 30, 52, 14, 62, 14);
  cairo_curve_to(cr, 72, 14, 74, 30, 62, 36);
  cairo_close_path(cr);
  fillOutline(cr, kBerry, L);
  ellipsePath(cr, 62, 14, 6, 3);
  fillOutline(cr, hex(0x8fdc8a), 2.5);
}

void donut(cairo_t* cr) {
  cairo_new_path(cr);
  ellipsePath(cr, 50, 54, 38, 32);
  fillOutline(cr, kDough, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 16, 50);
  cairo_curve_to(cr, 16, 22, 84, 22, 84, 50);
  cairo_curve_to(cr, 84, 62, 76, 58, 72, 66);
  cairo_curve_to(cr, 66, 72, 60, 64, 52, 70);
  cairo_curve_to(cr, 42, 74, 38, 62, 30, 66);
  cairo_curve_to(cr, 20, 68, 16, 60, 16, 50);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xff9cc8), L);
  sprinkles(cr, "donut", 22, 30, 56, 30, 16);
  // The hole is a white ellipse painted on top, not a gap in the dough, so the background does not
  // show through. It has to follow the sprinkles to cover those that landed in the middle.
  ellipsePath(cr, 50, 48, 10, 7);
  fillOutline(cr, ui::white, L);
}

void iceCream(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 50);
  cairo_line_to(cr, 70, 50);
  cairo_line_to(cr, 50, 94);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, hex(0xf2b66e), L);
  // The two sets of lines mirror each other about x = 50: for i = 1 one starts at 46 and the other
  // at 54. All six gather in one path and share a single stroke.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 36 + i * 10, 52);
    cairo_line_to(cr, 50 + i * 4, 82);
    cairo_move_to(cr, 64 - i * 10, 52);
    cairo_line_to(cr, 50 - i * 4, 82);
  }
  setColor(cr, hex(0xd08f4a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  circlePath(cr, 50, 40, 20);
  fillOutline(cr, hex(0xc8f0dc), L);
  circlePath(cr, 50, 22, 16);
  fillOutline(cr, hex(0xffc6dc), L);
  face(cr, 50, 40);
  circlePath(cr, 54, 6, 6);
  fillOutline(cr, kBerry, 3);
}

void cupcake(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 54);
  cairo_line_to(cr, 76, 54);
  cairo_line_to(cr, 68, 90);
  cairo_line_to(cr, 32, 90);
  cairo_close_path(cr);
  fillOutline(cr, ui::sky, L);
  // Five pleats, at 34, 42, 50, 58 and 66, lean outwards by a tenth of their distance from the
  // centre. The first ends at x 32.4, just inside the cup's edge of about 31.6 at that height.
  for (double x = 34; x <= 66; x += 8) {
    cairo_move_to(cr, x, 56);
    cairo_line_to(cr, x + (x - 50) * 0.1, 88);
  }
  setColor(cr, darker(ui::sky, 0.15));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 56);
  cairo_curve_to(cr, 14, 40, 30, 36, 34, 38);
  cairo_curve_to(cr, 34, 22, 66, 22, 66, 38);
  cairo_curve_to(cr, 70, 36, 86, 40, 80, 56);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xffd6ea), L);
  sprinkles(cr, "cupcake", 28, 32, 44, 18, 10);
  // The frosting peaks at about y 26 and the cherry's lower edge is at 27, so the two overlap
  // slightly instead of leaving a gap.
  circlePath(cr, 50, 20, 7);
  fillOutline(cr, kBerry, 3);
  face(cr, 50, 68);
}

// The straw comes first so that the lid, which spans y 23 to 37, covers its lower end at 26. It
// starts without clearing the path, so the context should arrive with none pending.
void bobaTea(cairo_t* cr) {
  cairo_move_to(cr, 56, 26);
  cairo_line_to(cr, 66, 4);
  band(cr, 6, ui::pink);
  cairo_new_path(cr);
  cairo_move_to(cr, 26, 30);
  cairo_line_to(cr, 74, 30);
  cairo_line_to(cr, 68, 92);
  cairo_line_to(cr, 32, 92);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xf3dcc6), L);
  cairo_save(cr);
  // Painting the cup used up its path, so the same outline is traced again as a clip that holds
  // the pearls inside the cup. Keep both outlines equal when changing the shape.
  cairo_new_path(cr);
  cairo_move_to(cr, 26, 30);
  cairo_line_to(cr, 74, 30);
  cairo_line_to(cr, 68, 92);
  cairo_line_to(cr, 32, 92);
  cairo_close_path(cr);
  cairo_clip(cr);
  // The first element spells out std::pair because the list's type is deduced from it; the bare
  // braces that follow could not supply a type.
  for (auto [x, y] : {std::pair{38.0, 84.0}, {48.0, 86.0}, {58.0, 84.0}, {43.0, 78.0}, {54.0, 78.0}, {63.0, 80.0}}) {
    circlePath(cr, x, y, 4.5);
    fillOnly(cr, hex(0x5a3a3a));
  }
  // A clip can only shrink, so restoring the saved state is what lets the lid and face paint
  // outside the cup again.
  cairo_restore(cr);
  ellipsePath(cr, 50, 30, 26, 7);
  fillOutline(cr, ui::white, L);
  face(cr, 50, 52);
}

void sushi(cairo_t* cr) {
  roundedRect(cr, 16, 50, 68, 30, 14);
  fillOutline(cr, ui::white, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 56);
  cairo_curve_to(cr, 20, 30, 80, 30, 86, 56);
  cairo_curve_to(cr, 70, 50, 30, 50, 14, 56);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xff9e7a), L);
  for (double x : {34.0, 50.0, 66.0}) {
    cairo_move_to(cr, x - 4, 40);
    cairo_line_to(cr, x + 4, 50);
  }
  setColor(cr, ui::white, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The band covers the middle stripe almost entirely. The face goes on afterwards, with its smile
  // on the band and its eyes, at 43 and 57, across the band's edges.
  cairo_rectangle(cr, 44, 40, 12, 40);
  fillOutline(cr, hex(0x3f5a4a), 3);
  face(cr, 50, 66);
}

void macarons(cairo_t* cr) {
  const Rgb colours[] = {ui::mint, ui::pink, ui::lilac};
  for (int i = 0; i < 3; ++i) {
    // Stacks from the bottom up, with centres at y 76, 52 and 28 and the middle one shifted left.
    // A macaron is 30 units tall but the step is 24, so each upper one hides the top 6 units of
    // the one below.
    double cy = 76 - i * 24, cx = 50 + (i == 1 ? -4 : 4);
    roundedRect(cr, cx - 30, cy - 4, 60, 14, 7);
    fillOutline(cr, colours[i], L);
    // The filling is painted between the two shells: it overlaps the lower one and is overlapped
    // by the upper, leaving 4 units of cream in view.
    roundedRect(cr, cx - 27, cy - 8, 54, 6, 3);
    fillOutline(cr, kCream, 2.5);
    roundedRect(cr, cx - 30, cy - 20, 60, 14, 7);
    fillOutline(cr, colours[i], L);
    ellipsePath(cr, cx - 14, cy - 16, 6, 2);
    fillOnly(cr, ui::white, 0.6);
  }
}

void cookie(cairo_t* cr) {
  circlePath(cr, 50, 50, 36);
  fillOutline(cr, hex(0xe9b674), L);
  Rng rng("cookie");
  for (int i = 0; i < 8; ++i) {
    // A chip centre lies at most 28 from the middle and a chip is at most 4.5 long from its
    // centre, so 32.5 stays within the cookie's radius of 36.
    double a = rng.range(0, 2 * M_PI), r = rng.range(8, 28);
    ellipsePath(cr, 50 + r * std::cos(a), 50 + r * std::sin(a), 4.5, 3.5);
    fillOnly(cr, kChoco);
  }
  face(cr, 50, 50);
  cairo_new_path(cr);
  // Angles grow clockwise with y pointing down, so 198 to 252 degrees is the upper left rim.
  cairo_arc(cr, 50, 50, 30, M_PI * 1.1, M_PI * 1.4);
  setColor(cr, ui::white, 0.5);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void pancakes(cairo_t* cr) {
  ellipsePath(cr, 50, 86, 42, 8);
  fillOutline(cr, ui::white, L);
  for (int i = 0; i < 4; ++i) {
    // Layers sit at y 78, 67, 56 and 45. Each is 14 tall with a step of 11, so a pancake covers
    // the top 3 units of the one beneath it.
    double y = 78 - i * 11;
    roundedRect(cr, 16, y - 8, 68, 14, 7);
    fillOutline(cr, kDough, L);
    cairo_move_to(cr, 20, y + 1);
    cairo_line_to(cr, 80, y + 1);
    setColor(cr, darker(kDough, 0.12));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 36);
  cairo_curve_to(cr, 30, 30, 70, 30, 78, 36);
  cairo_line_to(cr, 76, 48);
  cairo_curve_to(cr, 72, 54, 70, 44, 66, 44);
  cairo_line_to(cr, 34, 44);
  cairo_curve_to(cr, 30, 44, 28, 56, 24, 48);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xe8a050), L);
  roundedRect(cr, 42, 22, 16, 10, 2);
  fillOutline(cr, ui::lemon, 3);
}

void pudding(cairo_t* cr) {
  ellipsePath(cr, 50, 86, 40, 8);
  fillOutline(cr, ui::white, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 26, 84);
  cairo_line_to(cr, 34, 36);
  cairo_line_to(cr, 66, 36);
  cairo_line_to(cr, 74, 84);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xffe08a), L);
  cairo_new_path(cr);
  // The sauce edge at x 33, y 44 follows the sloping side of the pudding, which is at about 32.7
  // there. Its top peaks at y 31, exactly where the cherry's circle ends.
  cairo_move_to(cr, 33, 44);
  cairo_line_to(cr, 34, 34);
  cairo_curve_to(cr, 40, 30, 60, 30, 66, 34);
  cairo_line_to(cr, 67, 44);
  cairo_curve_to(cr, 62, 50, 60, 40, 56, 46);
  cairo_curve_to(cr, 52, 52, 48, 42, 44, 48);
  cairo_curve_to(cr, 40, 52, 36, 42, 33, 44);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xb06a3c), L);
  circlePath(cr, 50, 24, 7);
  fillOutline(cr, kBerry, 3);
  face(cr, 50, 64);
}

void pizza(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 92);
  cairo_line_to(cr, 14, 24);
  cairo_curve_to(cr, 36, 12, 64, 12, 86, 24);
  cairo_close_path(cr);
  // Cairo's default mitre join would extend the outline well past the sharp tip of the slice.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, hex(0xffd36e), L);
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 22);
  cairo_curve_to(cr, 36, 8, 64, 8, 88, 22);
  cairo_line_to(cr, 84, 30);
  cairo_curve_to(cr, 62, 20, 38, 20, 16, 30);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xe0a060), L);
  for (auto [x, y] : {std::pair{38.0, 36.0}, {60.0, 40.0}, {50.0, 62.0}}) {
    circlePath(cr, x, y, 6.5);
    fillOutline(cr, hex(0xf06a5a), 3);
  }
  face(cr, 50, 48);
}

void coffee(cairo_t* cr) {
  for (double x : {40.0, 56.0}) {
    cairo_move_to(cr, x, 28);
    cairo_curve_to(cr, x - 6, 20, x + 6, 14, x, 6);
  }
  setColor(cr, ui::white, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // A half circle from (76, 45) to (76, 67) that bulges to the right. The handle comes before the
  // cup so that the body can overlap it.
  cairo_arc(cr, 76, 56, 11, -M_PI / 2, M_PI / 2);
  band(cr, 6, ui::white);
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 34);
  cairo_line_to(cr, 80, 34);
  cairo_curve_to(cr, 80, 70, 68, 84, 49, 84);
  cairo_curve_to(cr, 30, 84, 18, 70, 18, 34);
  cairo_close_path(cr);
  fillOutline(cr, ui::white, L);
  ellipsePath(cr, 49, 36, 29, 6);
  fillOutline(cr, hex(0xc8905c), 3);
  heartPath(cr, 49, 36, 12);
  fillOnly(cr, kCream);
  ellipsePath(cr, 49, 90, 38, 6);
  fillOutline(cr, ui::pink, L);
  face(cr, 49, 58);
}

void lollipop(cairo_t* cr) {
  cairo_move_to(cr, 50, 56);
  cairo_line_to(cr, 50, 94);
  band(cr, 6, ui::white);
  circlePath(cr, 50, 36, 28);
  fillOutline(cr, ui::pink, L);
  cairo_save(cr);
  circlePath(cr, 50, 36, 26);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The radius grows by about 8.5 per turn, so a 5-unit line leaves pink between the rings. Three
  // turns end at a radius of about 25.4, and the clip at 26 trims the outer half of the line. The
  // first cairo_line_to has no current point and therefore acts as a move.
  for (double t = 0; t < 6 * M_PI; t += 0.1) {
    double r = t * 1.35;
    cairo_line_to(cr, 50 + r * std::cos(t), 36 + r * std::sin(t));
  }
  setColor(cr, ui::white);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The rim is stroked again after the clip is gone, so that it lies on top of the spiral.
  circlePath(cr, 50, 36, 28);
  strokeOutline(cr, L);
  ribbonTie(cr, 50, 60, 14, ui::sky);
}

void bento(cairo_t* cr) {
  roundedRect(cr, 10, 26, 80, 58, 10);
  fillOutline(cr, hex(0xd94a4a), L);
  roundedRect(cr, 16, 32, 68, 46, 6);
  fillOutline(cr, kCream, 3);
  cairo_move_to(cr, 50, 32);
  cairo_line_to(cr, 50, 78);
  cairo_move_to(cr, 50, 55);
  cairo_line_to(cr, 84, 55);
  strokeOutline(cr, 3);
  ellipsePath(cr, 33, 55, 12, 16);
  fillOutline(cr, ui::white, 3);
  cairo_rectangle(cr, 27, 60, 12, 10);
  fillOnly(cr, hex(0x3f5a4a));
  // The rice ball is only 24 units wide, too narrow for face(), so it gets two small eyes of its
  // own.
  for (double s : {-1.0, 1.0}) {
    circlePath(cr, 33 + s * 4, 52, 1.8);
    fillOnly(cr, outlineColor());
  }
  ellipsePath(cr, 60, 44, 6, 6);
  fillOutline(cr, hex(0xffb14a), 2.5);
  ellipsePath(cr, 74, 44, 6, 6);
  fillOutline(cr, hex(0x8fdc8a), 2.5);
  roundedRect(cr, 56, 60, 24, 12, 5);
  fillOutline(cr, hex(0xffe08a), 2.5);
}

}  // namespace

const std::vector<GlyphEntry>& foodGlyphs() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The text is the lookup name and is separate from the function name: renaming one does
  // not change the other.
  static const std::vector<GlyphEntry> table = {
      {"cakeSlice", cakeSlice}, {"donut", donut}, {"iceCream", iceCream}, {"cupcake", cupcake},
      {"bobaTea", bobaTea}, {"sushi", sushi}, {"macarons", macarons}, {"cookie", cookie},
      {"pancakes", pancakes}, {"pudding", pudding}, {"pizza", pizza}, {"coffee", coffee},
      {"lollipop", lollipop}, {"bento", bento},
  };
  return table;
}

}  // namespace artgen::world

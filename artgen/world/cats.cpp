// The merge board's cats "Sprites/animal/animalCompra_n" and their sheet
// "Sprites/animal/animalCompra" (level = position in the sheet). Level 0 is a
// plain kitten; every level changes the fur and brings finery of its own, in
// five tiers: kittens, dressed-up cats, magical cats, winged cats, royal cats.
// Within a tier each level holds or wears a keepsake the level before did not
// (and kittens a new headpiece), so a merge always shows something new.
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/cat_finery.h"
#include "world/cats.h"
#include "world/paint.h"
#include "world/thumbnails.h"

namespace artgen::world {
namespace {

constexpr double L = 5;  // outline in the 400-unit cat box

// The base fills each shape and the shade darkens its lower right. The marking colours the tabby
// stripes, the patches and the points; Socks paints its own white instead.
struct Fur {
  Rgb base, shade, marking;
  enum Pattern { Plain, Tabby, Patches, Points, Socks } pattern;
};

// Ten coats; each tier walks through all of them in a different order.
const Fur kFurs[10] = {
    {hex(0xfff3e2), hex(0xf1dcc4), hex(0xf5b77a), Fur::Patches},   // cream calico
    {hex(0xffc993), hex(0xf4ab72), hex(0xe98c4f), Fur::Tabby},     // ginger tabby
    {hex(0xd9d4e4), hex(0xbfb8d0), hex(0x8f86a8), Fur::Tabby},     // silver tabby
    {hex(0x6e5f80), hex(0x57496a), hex(0x3f3452), Fur::Socks},     // tuxedo plum
    {hex(0xfffdfb), hex(0xefe7ec), hex(0xc9b6a6), Fur::Points},    // siamese
    {hex(0xffd6e7), hex(0xf8b7d2), hex(0xf28ab7), Fur::Patches},   // strawberry
    {hex(0xd7c7ff), hex(0xbca9f4), hex(0x9c84e6), Fur::Tabby},     // lilac
    {hex(0xbfe8ff), hex(0x9dd3f4), hex(0x76b6e6), Fur::Socks},     // sky
    {hex(0xc9f2df), hex(0xa8e2c8), hex(0x7fcfaa), Fur::Points},    // mint
    {hex(0xfff0a8), hex(0xf7dc7a), hex(0xefc04c), Fur::Patches},   // lemon
};

// drawCat picks from these with (level * 5 + 1) % 6. Levels 0, 1, 2 and 3 give 1, 0, 5 and 4, so
// neighbouring levels have different eyes.
const Rgb kEyeColours[6] = {hex(0x7ccf7a), hex(0x6fb6f2), hex(0xf5b13c), hex(0xb58cf2),
                            hex(0xf27fae), hex(0x4fd1c5)};

// This path and the ear and tail paths begin afresh and end closed, because shaded and markings
// call them several times for filling, clipping and stroking.
void bodyPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 200, 205);
  cairo_curve_to(cr, 280, 205, 300, 300, 292, 350);
  cairo_curve_to(cr, 288, 372, 112, 372, 108, 350);
  cairo_curve_to(cr, 100, 300, 120, 205, 200, 205);
  cairo_close_path(cr);
}

void headPath(cairo_t* cr) { ellipsePath(cr, 200, 170, 118, 96); }

// The base of the ear lies inside the head's ellipse, so the head must be painted afterwards to
// hide it.
void earPath(cairo_t* cr, double side) {
  cairo_new_path(cr);
  cairo_move_to(cr, 200 + side * 40, 92);
  cairo_curve_to(cr, 200 + side * 70, 60, 200 + side * 100, 40, 200 + side * 112, 36);
  cairo_curve_to(cr, 200 + side * 118, 70, 200 + side * 120, 110, 200 + side * 110, 140);
  cairo_close_path(cr);
}

// The root of the tail starts 80 units from the middle, inside the body, which is painted over it.
void tailPath(cairo_t* cr, double side) {
  cairo_new_path(cr);
  cairo_move_to(cr, 200 + side * 80, 350);
  cairo_curve_to(cr, 200 + side * 170, 360, 200 + side * 190, 300, 200 + side * 165, 250);
  cairo_curve_to(cr, 200 + side * 155, 230, 200 + side * 175, 215, 200 + side * 185, 235);
  cairo_curve_to(cr, 200 + side * 215, 300, 200 + side * 180, 385, 200 + side * 85, 372);
  cairo_close_path(cr);
}

// Takes the shape as a function, not as a ready path, because filling, clipping and stroking each
// use up the current path. The order is base colour, shade, outline, so the shade can't cover the
// line.
void shaded(cairo_t* cr, const std::function<void()>& path, const Fur& fur) {
  path();
  fillOnly(cr, fur.base);
  // A cel shade on the lower right, clipped to the shape.
  cairo_save(cr);
  path();
  cairo_clip(cr);
  // The shape is moved up and left and joined with a huge rectangle. Under the even-odd rule that
  // selects everything outside the moved shape, and the clip keeps just the crescent at the lower
  // right of the original one.
  cairo_translate(cr, -14, -16);
  path();
  cairo_rectangle(cr, -400, -400, 1200, 1200);
  // Set after the clip and undone by the restore, so neither the clip nor later fills use the
  // even-odd rule.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Points already in the path don't move with the transform, so this affects neither the shape
  // nor the flat colour.
  cairo_translate(cr, 14, 16);
  setColor(cr, fur.shade);
  cairo_fill(cr);
  cairo_restore(cr);
  path();
  strokeOutline(cr, L);
}

// Paints the coat's pattern over a part that shaded has already drawn, clipped to that same shape.
// It covers the inner half of the outline, so the caller has to stroke the shape again afterwards.
void markings(cairo_t* cr, const Fur& fur, const std::function<void()>& clipPath, bool head) {
  cairo_save(cr);
  clipPath();
  cairo_clip(cr);
  setColor(cr, fur.marking);
  switch (fur.pattern) {
    case Fur::Tabby:
      if (head) {
        for (double dx : {-22.0, 0.0, 22.0}) {
          cairo_move_to(cr, 200 + dx * 1.2, 74);
          cairo_line_to(cr, 200 + dx, 112);
        }
        for (double side : {-1.0, 1.0})
          for (double y : {150.0, 172.0}) {
            // The cheek stripes start 120 units from the middle, outside the head's half width of
            // 118, so the clip cuts them flush with the edge.
            cairo_move_to(cr, 200 + side * 120, y);
            cairo_line_to(cr, 200 + side * 92, y + 6);
          }
      } else {
        for (double y : {240.0, 275.0, 310.0})
          for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 200 + side * 110, y);
            cairo_curve_to(cr, 200 + side * 85, y + 4, 200 + side * 80, y + 10, 200 + side * 75, y + 18);
          }
      }
      // The stripes of the chosen part are collected in one path and stroked together here.
      cairo_set_line_width(cr, 11);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      break;
    case Fur::Patches:
      if (head) {
        // The head patches are placed unevenly, one by the left ear and one on the right cheek,
        // and the clip trims whatever hangs over the edge.
        ellipsePath(cr, 130, 115, 58, 48);
        cairo_fill(cr);
        ellipsePath(cr, 292, 190, 40, 44);
        cairo_fill(cr);
      } else {
        ellipsePath(cr, 260, 300, 50, 60);
        cairo_fill(cr);
      }
      break;
    case Fur::Points:
      if (head) {
        // The colour fades from 0.9 at radius 10 to nothing at 80. Beyond that the gradient
        // repeats its last, clear stop, so painting the whole clip leaves the rest of the head as
        // it was.
        cairo_pattern_t* p = cairo_pattern_create_radial(200, 200, 10, 200, 200, 80);
        cairo_pattern_add_color_stop_rgba(p, 0, fur.marking.r, fur.marking.g, fur.marking.b, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, fur.marking.r, fur.marking.g, fur.marking.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
      }
      break;
    case Fur::Socks:
      if (!head) {
        // A white bib.
        cairo_move_to(cr, 160, 210);
        cairo_curve_to(cr, 170, 290, 230, 290, 240, 210);
        cairo_close_path(cr);
        // White replaces the marking colour set above. The muzzle and the front paws use the same
        // white.
        setColor(cr, hex(0xfffaf6));
        cairo_fill(cr);
      } else {
        ellipsePath(cr, 200, 210, 52, 40);
        setColor(cr, hex(0xfffaf6));
        cairo_fill(cr);
      }
      break;
    case Fur::Plain:
      break;
  }
  cairo_restore(cr);
}

void eyes(cairo_t* cr, Rgb iris, int level) {
  for (double side : {-1.0, 1.0}) {
    double cx = 200 + side * 50, cy = 168;
    ellipsePath(cr, cx, cy, 25, 30);
    fillOnly(cr, outlineColor());
    // The iris is smaller than the dark oval and sits 7 units lower, which leaves a thick dark lid
    // above it.
    ellipsePath(cr, cx, cy + 7, 19, 20);
    // The gradient runs over about the height of the iris, from a darkened colour at the top to a
    // lightened one below.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 10, 0, cy + 28);
    cairo_pattern_add_color_stop_rgb(p, 0, iris.r * 0.6, iris.g * 0.6, iris.b * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, lighter(iris, 0.3).r, lighter(iris, 0.3).g, lighter(iris, 0.3).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The glints keep the same offsets in both eyes and aren't mirrored, as if one light fell on
    // the cat.
    circlePath(cr, cx - 8, cy - 11, 9);
    fillOnly(cr, ui::white);
    circlePath(cr, cx + 9, cy + 12, 4.5);
    fillOnly(cr, ui::white, 0.9);
    // Grand cats get star-shaped glints.
    if (level >= 30) {
      starPath(cr, cx + 8, cy - 2, 7, 3, 4);
      fillOnly(cr, ui::white, 0.95);
    }
  }
}

void face(cairo_t* cr) {
  // Nose, mouth, blush, whiskers.
  cairo_move_to(cr, 190, 196);
  cairo_line_to(cr, 210, 196);
  cairo_line_to(cr, 200, 206);
  cairo_close_path(cr);
  fillOutline(cr, ui::pinkDeep, 3);
  cairo_move_to(cr, 184, 212);
  cairo_curve_to(cr, 190, 222, 200, 220, 200, 207);
  cairo_curve_to(cr, 200, 220, 210, 222, 216, 212);
  strokeOutline(cr, 4);
  for (double side : {-1.0, 1.0}) {
    ellipsePath(cr, 200 + side * 80, 204, 20, 11);
    fillOnly(cr, ui::pink, 0.7);
    for (double dy : {-6.0, 6.0}) {
      cairo_move_to(cr, 200 + side * 96, 212 + dy);
      // The whiskers spread as they go outwards: a start 6 units off the middle line ends 6 * 2.2
      // = 13.2 off it.
      cairo_line_to(cr, 200 + side * 138, 206 + dy * 2.2);
    }
    setColor(cr, outlineColor(), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// Bell and gem are independent and share the centre (200, 280). When both are asked for, as at
// level 15, the gem is drawn over the bell.
void collar(cairo_t* cr, Rgb band, bool bell, bool gem) {
  cairo_new_path(cr);
  cairo_move_to(cr, 130, 240);
  cairo_curve_to(cr, 170, 262, 230, 262, 270, 240);
  cairo_line_to(cr, 268, 256);
  cairo_curve_to(cr, 230, 278, 170, 278, 132, 256);
  cairo_close_path(cr);
  fillOutline(cr, band, 4);
  if (bell) {
    circlePath(cr, 200, 280, 15);
    gradientOutline(cr, hex(0xfff1a6), hex(0xf2b53a), 265, 295, 4);
    cairo_move_to(cr, 192, 284);
    cairo_line_to(cr, 208, 284);
    strokeOutline(cr, 3);
  }
  if (gem) {
    starPath(cr, 200, 280, 18, 9, 4);
    gradientOutline(cr, hex(0xc9f3ff), hex(0x63b8f7), 262, 298, 4);
    sparkle(cr, 195, 274, 5);
  }
}

void flowerCrown(cairo_t* cr, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    // The angles run from 207 to 333 degrees, evenly about the top of the head since y grows
    // downwards. The radii 108 and 86 keep the flowers just inside the head's edge of 118 and 96.
    double a = M_PI * (1.15 + 0.175 * i);
    double cx = 200 + 108 * std::cos(a), cy = 170 + 86 * std::sin(a);
    for (int p = 0; p < 5; ++p) {
      double b = p * 2 * M_PI / 5;
      circlePath(cr, cx + 9 * std::cos(b), cy + 9 * std::sin(b), 8);
    }
    fillOutline(cr, i % 2 ? petal : lighter(petal, 0.4), 3);
    circlePath(cr, cx, cy, 5);
    fillOnly(cr, ui::lemon);
  }
}

void witchHat(cairo_t* cr, Rgb c) {
  // The brim goes first, then the cone over it, then the band across the joint.
  ellipsePath(cr, 205, 86, 95, 20);
  fillOutline(cr, c, L);
  cairo_new_path(cr);
  cairo_move_to(cr, 150, 84);
  cairo_curve_to(cr, 170, 40, 195, 0, 250, 2);
  cairo_curve_to(cr, 232, 20, 240, 50, 262, 84);
  cairo_close_path(cr);
  fillOutline(cr, c, L);
  cairo_rectangle(cr, 156, 70, 102, 14);
  fillOutline(cr, ui::lemon, 4);
  starPath(cr, 222, 52, 12, 5, 5);
  fillOnly(cr, ui::lemon);
}

void topHat(cairo_t* cr, Rgb c) {
  ellipsePath(cr, 200, 88, 80, 16);
  fillOutline(cr, c, L);
  roundedRect(cr, 152, 20, 96, 70, 10);
  fillOutline(cr, c, L);
  cairo_rectangle(cr, 152, 62, 96, 14);
  fillOutline(cr, ui::pink, 4);
  catBow(cr, 236, 69, 16, ui::pinkDeep);
}

void beret(cairo_t* cr, Rgb c) {
  ellipsePath(cr, 175, 88, 88, 34);
  fillOutline(cr, c, L);
  circlePath(cr, 175, 54, 7);
  fillOutline(cr, darker(c, 0.2), 4);
}

// The same drawing serves for a cape behind the cat and one wrapped around it; the caller chooses
// by when it calls. Painted after the body it hides the paws too, as its hem lies at y = 372.
void cape(cairo_t* cr, Rgb c, Rgb lining) {
  cairo_new_path(cr);
  cairo_move_to(cr, 140, 240);
  cairo_curve_to(cr, 90, 300, 70, 350, 76, 372);
  cairo_line_to(cr, 324, 372);
  cairo_curve_to(cr, 330, 350, 310, 300, 260, 240);
  cairo_close_path(cr);
  fillOutline(cr, c, L);
  cairo_move_to(cr, 96, 368);
  cairo_curve_to(cr, 110, 330, 120, 300, 146, 262);
  cairo_move_to(cr, 304, 368);
  cairo_curve_to(cr, 290, 330, 280, 300, 254, 262);
  setColor(cr, lining);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
}

void wings(cairo_t* cr, Rgb c, bool feathered) {
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 200 + side * 70, 250);
    cairo_curve_to(cr, 200 + side * 150, 170, 200 + side * 200, 170, 200 + side * 196, 214);
    // Both forms share the upper edge and end at the same point near the body. The feathered one
    // gets there in three scallops, the other in one smooth curve.
    if (feathered) {
      cairo_curve_to(cr, 200 + side * 200, 240, 200 + side * 180, 250, 200 + side * 170, 256);
      cairo_curve_to(cr, 200 + side * 180, 270, 200 + side * 170, 290, 200 + side * 150, 292);
      cairo_curve_to(cr, 200 + side * 150, 310, 200 + side * 130, 320, 200 + side * 90, 300);
    } else {
      cairo_curve_to(cr, 200 + side * 190, 270, 200 + side * 150, 310, 200 + side * 90, 300);
    }
    cairo_close_path(cr);
    // The gradient starts at the cat's middle and runs towards the wing's own side, so both wings
    // are white at the root and coloured at the tip.
    cairo_pattern_t* p = cairo_pattern_create_linear(200, 0, 200 + side * 200, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.95);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, L);
  }
}

void crown(cairo_t* cr, double scale, Rgb gem) {
  cairo_save(cr);
  cairo_translate(cr, 200, 80);
  cairo_scale(cr, scale, scale);
  cairo_new_path(cr);
  cairo_move_to(cr, -56, 20);
  cairo_line_to(cr, -62, -30);
  cairo_line_to(cr, -30, -6);
  cairo_line_to(cr, 0, -44);
  cairo_line_to(cr, 30, -6);
  cairo_line_to(cr, 62, -30);
  cairo_line_to(cr, 56, 20);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The line width is divided by the scale because cairo strokes under the current transform. At
  // scale 0.9 the width is about 5.56 and comes out as 5 again, so a larger crown doesn't get a
  // thicker line.
  gradientOutline(cr, hex(0xfff3a0), hex(0xf0b02c), -44, 20, L / scale);
  for (double x : {-32.0, 0.0, 32.0}) {
    circlePath(cr, x, 6, x == 0 ? 9 : 6.5);
    fillOutline(cr, gem, 3 / scale);
  }
  // These pearls sit on the three upper points of the outline above and must move with them.
  for (double x : {-62.0, 0.0, 62.0}) {
    circlePath(cr, x, x == 0 ? -44 : -30, 6);
    fillOutline(cr, ui::white, 3 / scale);
  }
  cairo_restore(cr);
}

void tiara(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 140, 96);
  cairo_curve_to(cr, 170, 60, 230, 60, 260, 96);
  cairo_curve_to(cr, 230, 80, 170, 80, 140, 96);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xdfe6f2), 4);
  starPath(cr, 200, 62, 16, 7, 5);
  gradientOutline(cr, hex(0xe3f7ff), hex(0x8fcdf7), 46, 78, 4);
}

void halo(cairo_t* cr, Rgb c) {
  ellipsePath(cr, 200, 48, 70, 16);
  // A dark ring of 14 under a coloured one of 7 leaves an outline of 3.5 on both the inner and the
  // outer side.
  cairo_set_line_width(cr, 14);
  setColor(cr, outlineColor());
  cairo_stroke(cr);
  ellipsePath(cr, 200, 48, 70, 16);
  cairo_set_line_width(cr, 7);
  setColor(cr, c);
  cairo_stroke(cr);
}

// The aura behind grand cats: a soft disc that grows brighter with the level,
// a ring of rays from tier 3 and a ring of stars at the top levels.
void aura(cairo_t* cr, int level, Rgb glow) {
  if (level < 20) return;
  // Runs from 0 at level 20 to 1 at level 49, which takes the opacity in the middle from 0.35 to
  // 0.7.
  double t = (level - 20) / 29.0;
  cairo_pattern_t* p = cairo_pattern_create_radial(200, 220, 40, 200, 220, 200);
  cairo_pattern_add_color_stop_rgba(p, 0, glow.r, glow.g, glow.b, 0.35 + 0.35 * t);
  cairo_pattern_add_color_stop_rgba(p, 1, glow.r, glow.g, glow.b, 0);
  cairo_set_source(cr, p);
  circlePath(cr, 200, 220, 200);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (level >= 30) {
    // One more ray for every two levels: 12 at level 30 and 21 at level 49, where the integer
    // division gives 9.
    int rays = 12 + (level - 30) / 2;
    for (int i = 0; i < rays; ++i) {
      double a = i * 2 * M_PI / rays;
      cairo_move_to(cr, 200, 220);
      cairo_line_to(cr, 200 + 200 * std::cos(a - 0.08), 220 + 200 * std::sin(a - 0.08));
      cairo_line_to(cr, 200 + 200 * std::cos(a + 0.08), 220 + 200 * std::sin(a + 0.08));
      cairo_close_path(cr);
    }
    // The rays are gathered in one path and filled together, and the white fades out at radius
    // 200, just where they end, so no hard tips show.
    cairo_pattern_t* r = cairo_pattern_create_radial(200, 220, 60, 200, 220, 200);
    cairo_pattern_add_color_stop_rgba(r, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(r, 1, 1, 1, 1, 0);
    cairo_set_source(cr, r);
    cairo_fill(cr);
    cairo_pattern_destroy(r);
  }
}

void sparkles(cairo_t* cr, int level) {
  if (level < 15) return;
  // Seeding with the level gives each level a scatter of its own that stays the same whenever it
  // is drawn again.
  Rng rng(seedOf("cat sparkles") + level);
  // Two sparkles at level 15, one more every five levels, and 8 at level 49.
  int n = 2 + (level - 15) / 5;
  for (int i = 0; i < n; ++i) {
    // The angle is drawn before the radius, and the call below holds a single further draw.
    // Changing this order would move the sparkles of every level that has them.
    double a = rng.range(0, 2 * M_PI), r = rng.range(150, 185);
    sparkle(cr, 200 + r * std::cos(a), 200 + r * 0.95 * std::sin(a), rng.range(9, 15));
  }
}

// The keepsake of a level: none for the first kitten, then the ten in turn,
// each tier starting three further on.
CatKeepsake keepsakeOf(int level) {
  static const CatKeepsake kInTurn[10] = {
      CatKeepsake::Heart, CatKeepsake::Fish,     CatKeepsake::Yarn,    CatKeepsake::Balloon, CatKeepsake::BowTie,
      CatKeepsake::Scarf, CatKeepsake::Lollipop, CatKeepsake::Glasses, CatKeepsake::Wand,    CatKeepsake::Bouquet};
  // Level 0 leaves here, so k - 1 below can't become negative.
  if (level == 0) return CatKeepsake::None;
  const int tier = level / 10, k = level % 10;
  // Levels 1 to 9 take entries 0 to 8. Level 10 gives 0 + 3, the balloon, after the wand of level
  // 9; level 20 gives 0 + 6, the lollipop.
  return kInTurn[(tier == 0 ? k - 1 : k + 3 * tier) % 10];
}

// Kittens try on a new headpiece as they grow; later tiers wear their own hats.
CatHeadwear kittenHeadwear(int k) {
  static const CatHeadwear kByLevel[10] = {CatHeadwear::None,    CatHeadwear::None,     CatHeadwear::EarBow,
                                           CatHeadwear::EarBow,  CatHeadwear::Sprout,   CatHeadwear::FlowerClip,
                                           CatHeadwear::Beanie,  CatHeadwear::PartyHat, CatHeadwear::SailorHat,
                                           CatHeadwear::StarClip};
  // Expects k from 0 to 9, which the remainder by ten guarantees for levels of zero and up.
  return kByLevel[k];
}

}  // namespace

// Paints the cat from back to front, so the order of the calls decides what hides what: aura,
// wings, cape, tail, body, paws, ears, head, face, finery. The level must not be negative, since
// it feeds the table indexes below.
void drawCat(cairo_t* cr, int level) {
  // Steps of 3 visit all ten coats within a tier, because 3 and 10 share no factor, and adding the
  // tier shifts the start. Level 0 takes coat 0, level 1 coat 3 and level 10 coat 31 % 10 = 1.
  const Fur& fur = kFurs[(level * 3 + level / 10) % 10];
  Rgb iris = kEyeColours[(level * 5 + 1) % 6];
  int tier = level / 10;
  // Accent colour of the finery cycles through the pastels.
  const Rgb accents[5] = {ui::pink, ui::sky, ui::lilac, ui::mint, ui::coral};
  Rgb accent = accents[level % 5];
  Rgb glow = tier >= 4 ? ui::gold : (tier == 3 ? hex(0xffd6f2) : hex(0xcfe4ff));

  // Drawn before the scaling, so the aura fills the box however small the cat is.
  aura(cr, level, glow);
  // Cats grow from a small kitten to a full-box monarch.
  double size = 0.72 + 0.28 * level / 49.0;
  cairo_save(cr);
  // Scales about (200, 372), the ground line, so small and large cats stand at the same height. At
  // level 0 the size is 0.72, which puts the head's centre at y = 372 - 0.72 * 202, about 227.
  cairo_translate(cr, 200, 372);
  cairo_scale(cr, size, size);
  cairo_translate(cr, -200, -372);

  // Ground shadow.
  ellipsePath(cr, 200, 368, 110, 14);
  fillOnly(cr, hex(0x4a2f45), 0.15);

  if (tier >= 3) wings(cr, tier == 4 ? hex(0xffe07a) : lighter(accent, 0.1), level % 2 == 0);
  // From tier 2 on each cat wears one cape: behind the body here, or in front of it further down
  // when the level divides by 3. Level 40 gets the red one here, level 42 an accent-coloured one
  // in front.
  if (tier >= 2 && level % 3 != 0) cape(cr, tier == 4 ? hex(0xc0384f) : accent, ui::white);

  // The tail changes sides with each level, and the headwear and keepsakes take their side from
  // it.
  double side = level % 2 ? -1 : 1;
  const CatKeepsake keepsake = keepsakeOf(level);
  // Keepsakes a little apart from the cat take the accent of the next level, so they stand out from the finery.
  const Rgb keepsakeColour = accents[(level + 2) % 5];
  // Placed after the wings and cape but before the tail and body, which have to cover the inner
  // end of the string or yarn.
  drawCatKeepsakeBehind(cr, keepsake, side, keepsakeColour);
  shaded(cr, [&] { tailPath(cr, side); }, fur);
  // From the middle of every tier on, a bow on the tail as well.
  if (level % 10 >= 6) catBow(cr, 200 + side * 178, 246, 22, accent);
  shaded(cr, [&] { bodyPath(cr); }, fur);
  markings(cr, fur, [&] { bodyPath(cr); }, false);
  // The outline is stroked again because the markings have painted over its inner half. The head
  // needs the same below.
  bodyPath(cr);
  strokeOutline(cr, L);
  // Front paws.
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 200 + s * 34, 352, 28, 18);
    fillOutline(cr, fur.pattern == Fur::Socks ? hex(0xfffaf6) : fur.base, L);
    for (double dx : {-8.0, 8.0}) {
      cairo_move_to(cr, 200 + s * 34 + dx, 344);
      cairo_line_to(cr, 200 + s * 34 + dx, 354);
    }
    strokeOutline(cr, 3);
  }
  if (tier >= 2 && level % 3 == 0) cape(cr, accent, ui::white);

  for (double s : {-1.0, 1.0}) {
    shaded(cr, [&] { earPath(cr, s); }, fur);
    cairo_save(cr);
    cairo_translate(cr, 200 + s * 100, 90);
    // The inner ear is the ear's own path shrunk to 0.55 about a point within it. The path
    // survives the restore, so it is filled under the cat's normal transform.
    cairo_scale(cr, 0.55, 0.55);
    cairo_translate(cr, -(200 + s * 100), -90);
    earPath(cr, s);
    cairo_restore(cr);
    fillOnly(cr, fur.pattern == Fur::Points ? fur.marking : ui::pink, 0.85);
  }
  // The head follows the ears, the body and a front cape, so it hides the ear bases and the neck.
  shaded(cr, [&] { headPath(cr); }, fur);
  markings(cr, fur, [&] { headPath(cr); }, true);
  headPath(cr);
  strokeOutline(cr, L);
  eyes(cr, iris, level);
  face(cr);

  // Finery by level: kittens' headpieces and a collar from level 3, then each tier's hats and crowns.
  int k = level % 10;
  if (tier == 0) {
    // Levels 0 to 2 have no collar, 3 to 6 a plain one and 7 to 9 one with a bell.
    if (k >= 3) collar(cr, accent, k >= 7, false);
    drawCatHeadwear(cr, kittenHeadwear(k), side, accent);
  } else if (tier == 1) {
    collar(cr, accent, true, k >= 5);
    if (k % 2 == 0) flowerCrown(cr, accent);
    else catBow(cr, 200 + side * 86, 96, 38, accent);
  } else if (tier == 2) {
    collar(cr, lighter(accent, 0.2), false, true);
    // The hats take turns: levels 20, 23, 26 and 29 get the witch hat, 21, 24 and 27 the top hat
    // and the rest the beret.
    switch (k % 3) {
      case 0: witchHat(cr, hex(0x6e4f9a)); break;
      case 1: topHat(cr, hex(0x4f4366)); break;
      default: beret(cr, accent); break;
    }
  } else if (tier == 3) {
    collar(cr, ui::white, false, true);
    if (k % 2 == 0) tiara(cr);
    else halo(cr, ui::lemon);
  } else {
    collar(cr, hex(0xc0384f), true, true);
    // The crown grows from 0.9 at level 40 to 1.26 at level 49, and its gems alternate between
    // pink and blue.
    crown(cr, 0.9 + 0.04 * k, k % 2 ? hex(0xf06aa6) : hex(0x63b8f7));
  }
  // Comes after the collar and face, because the scarf and bow tie lie over the collar and the
  // glasses over the eyes.
  drawCatKeepsakeInFront(cr, keepsake, side, keepsakeColour);
  cairo_restore(cr);
  // Drawn after the restore, so the sparkles keep their size and their distance from the middle of
  // the box whatever the cat's scale.
  sparkles(cr, level);
}

void addCats(Registry& registry) {
  for (int level = 0; level < kCatLevels; ++level) {
    std::string name = "animalCompra_" + std::to_string(level);
    // The name and level are captured by value, since the registered function can run after this
    // loop iteration has ended.
    registry.add("Sprites/animal/" + name, [name, level] {
      return std::vector{render(name, kCatBox, kCatBox, 1, [level](cairo_t* cr) { drawCat(cr, level); })};
    });
  }
  // The sheet draws its cats anew through the same drawCat, so it doesn't depend on the single
  // pictures having been made first. Pictures are added in level order, because the position in
  // the sheet is the level.
  registry.add("Sprites/animal/animalCompra", [] {
    std::vector<Picture> pictures;
    for (int level = 0; level < kCatLevels; ++level)
      pictures.push_back(looseThumbnail("animalCompra_" + std::to_string(level),
                                        [level](cairo_t* cr) { drawCat(cr, level); }, kCatBox));
    return pictures;
  });
}

}  // namespace artgen::world

// Cat ears ("orejas"), wings ("alasCompra", behind the body) and horns
// ("cuernosCompra", on the crown). Wings and horns are colourable: light
// neutral tones with shading; their gems and trims stay light so a tint shows.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "character/anatomy.h"
#include "character/items.h"
#include "character/paint.h"
#include "core/random.h"

namespace artgen::character {
namespace {

using style::hex;
using style::Rgb;

// ---- Cat ears ---------------------------------------------------------------------

struct EarDesign {
  Rgb fur, inner;
  Rgb rightFur;        // the right ear (calico ears differ)
  // The rows in earDesign fill these by position, so a new flag belongs at the end. Case 8, for
  // example, has false four times and then true, which sets `ring`.
  bool stripes = false, tufts = false, folded = false, ribbon = false, ring = false, big = false;
};

EarDesign earDesign(int n) {
  const Rgb pinkInner = hex(0xffb3c6);
  switch (n) {
    case 0: return {hex(0xfdf6f0), pinkInner, hex(0xfdf6f0)};
    case 1: return {hex(0xffb36b), hex(0xffc9a8), hex(0xffb36b), true};
    case 2: return {hex(0x4a4055), hex(0xb98aa8), hex(0x4a4055), false, true};
    case 3: return {hex(0xb9b4c4), pinkInner, hex(0xb9b4c4), true};
    case 4: return {hex(0xffc4dc), hex(0xff94b8), hex(0xffc4dc), false, false, false, true};
    case 5: return {hex(0xf0a05a), pinkInner, hex(0x4e4456)};
    case 6: return {hex(0xd9c6f5), hex(0xf7c8f0), hex(0xd9c6f5), false, true, false, false, false, true};
    case 7: return {hex(0xfff1de), pinkInner, hex(0xfff1de), false, false, true};
    case 8: return {hex(0x8a6a58), hex(0xe8b0a0), hex(0x8a6a58), false, false, false, false, true};
    default: return {hex(0xfafafa), hex(0xbfe4ff), hex(0xfafafa), false, true, false, true, false, true};
  }
}

// The silhouette of each ear design: how far it leans out from the crown and
// how tall and wide it stands (about its base).
struct EarShape {
  // `lean` is in radians, and a positive value leans outwards. The mirrored right ear leans by the
  // same amount to its own side.
  double lean = 0, height = 1, width = 1;
};

EarShape earShape(int n) {
  static const EarShape shapes[] = {{0, 1, 1},       {0.16, 0.92, 1.05}, {-0.06, 1.18, 0.86}, {0.05, 0.78, 1.18},
                                    {-0.14, 1.08, 0.95}, {0.32, 1.0, 1.0}, {0, 1, 1},           {0, 1, 1},
                                    {0.22, 0.8, 1.25}, {-0.22, 1.12, 0.88}};
  return shapes[static_cast<size_t>(n) % std::size(shapes)];
}

void earPath(cairo_t* cr, bool folded, double scale) {
  const anatomy::Point outer = anatomy::kEarBaseOuterLeft, inner = anatomy::kEarBaseInnerLeft;
  // Only the tip answers to `scale`: at 1.25 it moves 15 out and 15 up, from (270, 30) to (255,
  // 15). The base points stay, so a big ear sits on the same part of the crown. The folded branch
  // doesn't use the tip and so ignores `scale`.
  const anatomy::Point tip{anatomy::kEarTipLeft.x - (scale - 1) * 60, anatomy::kEarTipLeft.y - (scale - 1) * 60};
  cairo_new_sub_path(cr);
  cairo_move_to(cr, outer.x, outer.y);
  if (folded) {
    // The tip folds forward: a rounded low ear.
    cairo_curve_to(cr, 262, 150, 280, 90, 320, 96);
    cairo_curve_to(cr, 360, 100, 400, 104, inner.x, inner.y);
  } else {
    cairo_curve_to(cr, 266, 150, tip.x - 10, tip.y + 40, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + 30, tip.y + 10, 380, 80, inner.x, inner.y);
  }
  cairo_curve_to(cr, 380, 160, 320, 190, outer.x, outer.y);
  cairo_close_path(cr);
}

void innerEarPath(cairo_t* cr, bool folded, double scale) {
  cairo_new_sub_path(cr);
  if (folded) {
    cairo_move_to(cr, 300, 190);
    cairo_curve_to(cr, 300, 150, 320, 125, 350, 126);
    cairo_curve_to(cr, 370, 140, 360, 170, 300, 190);
  } else {
    // Moves by 50 per unit of scale where the outer tip moves by 60. At 1.25 it goes from (290,
    // 70) to (277.5, 57.5), and the rim of fur at the tip grows a little.
    const double tx = 290 - (scale - 1) * 50, ty = 70 - (scale - 1) * 50;
    cairo_move_to(cr, 300, 192);
    cairo_curve_to(cr, 292, 150, tx, ty + 30, tx, ty);
    cairo_curve_to(cr, tx + 30, ty + 20, 360, 100, 386, 132);
    cairo_curve_to(cr, 360, 160, 330, 180, 300, 192);
  }
  cairo_close_path(cr);
}

void drawEar(cairo_t* cr, const EarDesign& d, Rgb fur, const EarShape& shape) {
  const double scale = d.big ? 1.25 : 1;
  // Lean, height and width act about the middle of the ear's base, so the ear
  // stays rooted on the crown.
  const double baseX = (anatomy::kEarBaseOuterLeft.x + anatomy::kEarBaseInnerLeft.x) / 2;
  const double baseY = (anatomy::kEarBaseOuterLeft.y + anatomy::kEarBaseInnerLeft.y) / 2 + 20;
  cairo_save(cr);
  // Read from the last call back: a point is moved to the pivot, stretched, turned and moved home.
  // The stretch therefore acts along the upright ear, before the lean. Turning by -lean is
  // anticlockwise on screen, which is outwards for the left ear. The stripes, tufts and ring below
  // are drawn under the same matrix and go along with it.
  cairo_translate(cr, baseX, baseY);
  cairo_rotate(cr, -shape.lean);
  cairo_scale(cr, shape.width, shape.height);
  cairo_translate(cr, -baseX, -baseY);
  const style::Shape ear = [&](cairo_t* c) { earPath(c, d.folded, scale); };
  cairo_new_path(cr);
  ear(cr);
  style::setColor(cr, fur);
  cairo_fill(cr);
  if (d.stripes) {
    cairo_save(cr);
    cairo_new_path(cr);
    ear(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, 250, 120 + i * 34);
      cairo_line_to(cr, 300, 132 + i * 30);
      style::setColor(cr, style::darker(fur, 0.25));
      cairo_set_line_width(cr, 12);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  style::celShade(cr, ear, style::darker(fur, 0.14), 12, -8);
  // The inner ear goes over the stripes and shade, and the tufts over the inner ear. The outline
  // follows so that none of them covers it.
  cairo_new_path(cr);
  innerEarPath(cr, d.folded, scale);
  style::setColor(cr, d.inner);
  cairo_fill(cr);
  if (d.tufts) {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, 330 + i * 14, 175 - i * 10);
      cairo_curve_to(cr, 320 + i * 10, 150 - i * 10, 318 + i * 8, 130 - i * 8, 326 + i * 6, 110 - i * 6);
      style::detailLine(cr, style::lighter(fur, 0.6), style::kThinLineWidth + 1);
    }
  }
  cairo_new_path(cr);
  ear(cr);
  style::setOutline(cr);
  cairo_stroke(cr);
  if (d.ring) {
    cairo_new_path(cr);
    cairo_arc(cr, 282, 132, 16, 0, 2 * M_PI);
    style::setColor(cr, hex(0xffd85c));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void drawEars(cairo_t* cr, int n) {
  const EarDesign d = earDesign(n);
  const EarShape shape = earShape(n);
  mirrored(cr, [&](double side) { drawEar(cr, d, side > 0 ? d.rightFur : d.fur, shape); });
  // Outside mirrored(), so there is one bow, at the right ear, in plain art-box units: x 658 is
  // the mirror of 342. The ear's lean and stretch do not move it.
  if (d.ribbon) style::bow(cr, 658, 150, 90, hex(0xff8fc0));
}

// ---- Wings ---------------------------------------------------------------------------

enum class Wing { Angel, Bat, Butterfly, Fairy, Dragon, Heart, Crystal };

// The left wing's outline, rooted at the shoulder blades.
void wingPath(cairo_t* cr, Wing kind, double size) {
  // The points below are offsets from the wing's root at (440, 700), with negative x outwards and
  // negative y up. Scaling about the root lets `size` grow the wing without moving where it joins
  // the back.
  const double rx = 440, ry = 700;
  cairo_save(cr);
  cairo_translate(cr, rx, ry);
  cairo_scale(cr, size, size);
  cairo_new_sub_path(cr);
  switch (kind) {
    case Wing::Angel:
      cairo_move_to(cr, 0, -20);
      cairo_curve_to(cr, -80, -200, -260, -280, -380, -230);
      cairo_curve_to(cr, -360, -180, -380, -120, -340, -80);
      cairo_curve_to(cr, -370, -40, -350, 10, -300, 20);
      cairo_curve_to(cr, -310, 60, -280, 100, -230, 100);
      cairo_curve_to(cr, -220, 140, -170, 160, -130, 130);
      cairo_curve_to(cr, -90, 140, -40, 100, 0, 40);
      break;
    case Wing::Bat:
      cairo_move_to(cr, 0, -20);
      cairo_curve_to(cr, -120, -180, -260, -260, -400, -200);
      cairo_curve_to(cr, -370, -120, -360, -40, -380, 20);
      cairo_curve_to(cr, -320, -10, -280, 10, -270, 60);
      cairo_curve_to(cr, -220, 20, -170, 40, -160, 90);
      cairo_curve_to(cr, -110, 50, -60, 50, -40, 90);
      cairo_curve_to(cr, -30, 60, -10, 40, 0, 40);
      break;
    case Wing::Butterfly:
    case Wing::Fairy:
      // Both kinds share this outline; drawWings makes Fairy see-through, and wingDetails gives it
      // veins where Butterfly gets spots.
      cairo_move_to(cr, 0, -10);
      cairo_curve_to(cr, -100, -260, -340, -330, -360, -200);
      cairo_curve_to(cr, -370, -110, -240, -40, -60, 0);
      cairo_curve_to(cr, -240, 40, -300, 200, -200, 220);
      cairo_curve_to(cr, -110, 230, -40, 120, 0, 30);
      break;
    case Wing::Dragon:
      cairo_move_to(cr, 0, -30);
      cairo_line_to(cr, -140, -250);
      cairo_line_to(cr, -180, -290);
      cairo_line_to(cr, -190, -250);
      cairo_curve_to(cr, -260, -250, -340, -200, -400, -120);
      cairo_curve_to(cr, -340, -110, -320, -60, -330, -20);
      cairo_curve_to(cr, -270, -40, -230, -10, -230, 30);
      cairo_curve_to(cr, -170, 0, -120, 20, -110, 60);
      cairo_curve_to(cr, -70, 30, -30, 30, 0, 40);
      break;
    case Wing::Heart:
      // A heart lying on its side, its point at the back.
      cairo_move_to(cr, 0, 10);
      cairo_curve_to(cr, -60, -60, -120, -170, -210, -150);
      cairo_curve_to(cr, -290, -130, -290, -40, -230, -10);
      cairo_curve_to(cr, -290, 30, -280, 120, -200, 120);
      cairo_curve_to(cr, -120, 120, -60, 60, 0, 10);
      break;
    case Wing::Crystal:
      cairo_move_to(cr, 0, -10);
      cairo_line_to(cr, -200, -300);
      cairo_line_to(cr, -260, -180);
      cairo_line_to(cr, -380, -160);
      cairo_line_to(cr, -300, -40);
      cairo_line_to(cr, -360, 60);
      cairo_line_to(cr, -200, 60);
      cairo_line_to(cr, -160, 160);
      cairo_line_to(cr, 0, 40);
      break;
  }
  cairo_close_path(cr);
  cairo_restore(cr);
}

void wingDetails(cairo_t* cr, Wing kind, double size, const style::Shape& shape, int n) {
  const double rx = 440, ry = 700;
  cairo_save(cr);
  // The clip has to come before the translate: wingPath moves to the root itself, so calling it
  // afterwards would shift the outline twice. From then on the details use the same offsets as
  // wingPath.
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_translate(cr, rx, ry);
  cairo_scale(cr, size, size);
  const Rgb line = style::withAlpha(style::kNeutralLine, 0.8);
  switch (kind) {
    case Wing::Angel:
      // Rows of feathers.
      for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5; ++i) {
          // A row steps 62 outwards and 18 down, from (-60, -150) to (-308, -78) in the first. The
          // next row starts 30 further in and 70 lower, which staggers the feathers. The clip
          // removes what falls outside the wing.
          const double x = -60 - i * 62 + row * 30, y = -150 + row * 70 + i * 18;
          cairo_new_path(cr);
          cairo_move_to(cr, x + 40, y - 30);
          cairo_curve_to(cr, x + 20, y + 30, x - 20, y + 40, x - 30, y + 20);
          style::detailLine(cr, line, style::kThinLineWidth);
        }
      }
      break;
    case Wing::Bat:
    case Wing::Dragon:
      // These are corners of the Bat outline, and the ribs stop at 95 percent of the way. Dragon
      // uses the same ends, and the clip trims them to its own outline.
      for (auto [x, y] : {std::pair{-400.0, -200.0}, {-380.0, 20.0}, {-270.0, 60.0}, {-160.0, 90.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -10, -10);
        cairo_line_to(cr, x * 0.95, y * 0.95);
        style::detailLine(cr, line, style::kThinLineWidth + 1);
      }
      break;
    case Wing::Butterfly:
      for (auto [x, y, r] : {std::tuple{-250.0, -180.0, 40.0}, {-160.0, -120.0, 24.0}, {-170.0, 130.0, 34.0},
                             {-300.0, -240.0, 18.0}}) {
        cairo_new_path(cr);
        style::ellipse(cr, x, y, r, r * 0.85);
        style::setColor(cr, style::kNeutralDeep);
        cairo_fill_preserve(cr);
        style::setOutline(cr, style::kThinLineWidth);
        cairo_stroke(cr);
        style::sparkle(cr, x - r * 0.3, y - r * 0.3, r * 0.25);
      }
      break;
    case Wing::Fairy:
      // Angles in radians about the root. With y down, the three negative ones point up and the
      // two positive ones down. Adding 0.1 and then 0.15 along the way bends the vein.
      for (double a : {-2.3, -2.0, -1.6, 2.2, 2.6}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 100 * std::cos(a), 100 * std::sin(a), 220 * std::cos(a + 0.1), 220 * std::sin(a + 0.1),
                       300 * std::cos(a + 0.15), 280 * std::sin(a + 0.15));
        style::detailLine(cr, line, style::kThinLineWidth);
      }
      break;
    case Wing::Heart:
      style::sparkle(cr, -160, -60, 16, 0.9);
      break;
    case Wing::Crystal:
      for (auto [x, y] : {std::pair{-200.0, -300.0}, {-380.0, -160.0}, {-360.0, 60.0}, {-160.0, 160.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, x * 0.9, y * 0.9);
        style::detailLine(cr, style::withAlpha(style::kWhite, 0.9), style::kThinLineWidth + 2);
      }
      break;
  }
  cairo_restore(cr);
  // Richer catalogue touches: a pattern and twinkles on every other pair.
  if (n % 2 == 0) {
    // Comes after the restore because the area is in art-box units and the shape brings its own
    // transform. It covers the left half, since drawWings mirrors the whole call. Even numbers get
    // stars; odd multiples of 3, such as 3, 9 and 15, get dots; the others stay plain.
    style::stars(cr, shape, {60, 300, 400, 700}, style::withAlpha(style::kWhite, 0.9), 16, 70);
  } else if (n % 3 == 0) {
    style::dots(cr, shape, {60, 300, 400, 700}, style::withAlpha(style::kNeutralShade, 0.9), 9, 44);
  }
}

void drawWings(cairo_t* cr, int n) {
  static const Wing kinds[] = {Wing::Angel, Wing::Bat, Wing::Butterfly, Wing::Fairy, Wing::Dragon, Wing::Heart,
                               Wing::Crystal};
  const Wing kind = kinds[static_cast<size_t>(n % 7)];
  // Three sizes: 0.95 below item 7, 1.12 from 7 and 1.12 * 1.1 = 1.232 from 14. Heart, which has
  // the shortest reach, gets a further 1.1.
  const double size = (kind == Wing::Heart ? 1.1 : 1.0) * (n >= 7 ? 1.12 : 0.95) * (n >= 14 ? 1.1 : 1);
  // The widest wings are narrowed towards their root so their tips stay inside the box.
  static const double reach[] = {380, 400, 370, 370, 400, 290, 380};
  // `reach` follows the order of `kinds` and bounds how far the outline goes left of the root at
  // size 1. Item 14, an Angel, would reach 380 * 1.232 = 468, past the 440 units there are; the
  // factor 400 / 468 = 0.854 brings its tip to x 40. Item 0 reaches 361, and min keeps its factor
  // at 1.
  const double narrow = std::min(1.0, 400 / (reach[static_cast<size_t>(n % 7)] * size));
  mirrored(cr, [&](double) {
    // Squeezes x about the root at 440 and leaves y alone, so the root stays in place and the wing
    // keeps its height.
    cairo_translate(cr, 440, 700);
    cairo_scale(cr, narrow, 1);
    cairo_translate(cr, -440, -700);
    const style::Shape shape = [&](cairo_t* c) { wingPath(c, kind, size); };
    cairo_new_path(cr);
    shape(cr);
    style::setColor(cr, kind == Wing::Fairy ? style::withAlpha(style::kNeutral, 0.75) : style::kNeutral);
    cairo_fill(cr);
    style::celShade(cr, shape, style::kNeutralShade, 20, -16);
    // Deeper where the wing joins the back, fading towards the tips.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // Strongest up to 20 from the root and gone at 260 * size. Past the last stop the gradient
    // goes on with its end colour, here clear, so the paint can cover the whole clip.
    cairo_pattern_t* depth = cairo_pattern_create_radial(440, 700, 20, 440, 700, 260 * size);
    const Rgb deep = style::kNeutralDeep;
    cairo_pattern_add_color_stop_rgba(depth, 0, deep.r, deep.g, deep.b, 0.85);
    cairo_pattern_add_color_stop_rgba(depth, 1, deep.r, deep.g, deep.b, 0);
    cairo_set_source(cr, depth);
    cairo_paint(cr);
    cairo_pattern_destroy(depth);
    cairo_restore(cr);
    wingDetails(cr, kind, size, shape, n);
    cairo_new_path(cr);
    shape(cr);
    style::setOutline(cr);
    cairo_stroke(cr);
    if (n >= 7) {
      // A gem where the wing joins the back.
      cairo_new_path(cr);
      style::star(cr, 432, 690, 20, 10, 4);
      style::fillAndOutline(cr, hex(0xf4f0ff), style::kThinLineWidth);
      style::sparkle(cr, 428, 684, 4);
    }
  });
  if (n >= 14) {
    style::twinkle(cr, 120, 460, 22, hex(0xffffff));
    style::twinkle(cr, 880, 520, 16, hex(0xffffff));
    style::twinkle(cr, 160, 860, 14, hex(0xffffff));
  }
}

// ---- Horns ---------------------------------------------------------------------------

enum class Horn { Devil, Long, Ram, Unicorn, Antler, Oni, Crystal, Nub, Spiral, Swept };

// The left horn.
void hornPath(cairo_t* cr, Horn kind, double size) {
  // The points are offsets from the horn's root, up being negative y, and are scaled about that
  // root. drawHorns relies on the heights of these outlines, so a taller shape needs its entry in
  // `heights` raised too.
  const anatomy::Point r = anatomy::kHornRootLeft;
  cairo_save(cr);
  cairo_translate(cr, r.x, r.y);
  cairo_scale(cr, size, size);
  cairo_new_sub_path(cr);
  switch (kind) {
    case Horn::Devil:
      cairo_move_to(cr, -34, 10);
      cairo_curve_to(cr, -50, -50, -40, -100, -70, -130);
      cairo_curve_to(cr, -20, -110, 20, -60, 30, 0);
      break;
    case Horn::Long:
      cairo_move_to(cr, -30, 10);
      cairo_curve_to(cr, -60, -80, -120, -150, -200, -170);
      cairo_curve_to(cr, -120, -110, -40, -80, 30, 0);
      break;
    case Horn::Ram:
      cairo_move_to(cr, -10, 0);
      cairo_curve_to(cr, -100, -60, -190, 10, -160, 100);
      cairo_curve_to(cr, -140, 160, -60, 150, -70, 90);
      cairo_curve_to(cr, -80, 50, -120, 60, -110, 90);
      cairo_curve_to(cr, -150, 40, -90, -10, 30, 30);
      break;
    case Horn::Unicorn:
      // A single spiral horn in the middle of the forehead.
      cairo_restore(cr);
      cairo_save(cr);
      cairo_translate(cr, 500, 150);
      cairo_scale(cr, size, size);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, -34, 20);
      cairo_line_to(cr, 0, -170);
      cairo_line_to(cr, 34, 20);
      cairo_curve_to(cr, 10, 30, -10, 30, -34, 20);
      break;
    case Horn::Antler:
      cairo_move_to(cr, -16, 10);
      cairo_line_to(cr, -40, -80);
      cairo_line_to(cr, -100, -120);
      cairo_line_to(cr, -90, -134);
      cairo_line_to(cr, -36, -110);
      cairo_line_to(cr, -50, -180);
      cairo_line_to(cr, -32, -184);
      cairo_line_to(cr, -14, -110);
      cairo_line_to(cr, 10, -150);
      cairo_line_to(cr, 24, -140);
      cairo_line_to(cr, 0, -70);
      cairo_line_to(cr, 16, 10);
      break;
    case Horn::Oni:
      cairo_move_to(cr, -26, 10);
      cairo_line_to(cr, -4, -120);
      cairo_line_to(cr, 26, 10);
      break;
    case Horn::Crystal:
      cairo_move_to(cr, -30, 10);
      cairo_line_to(cr, -44, -60);
      cairo_line_to(cr, -20, -140);
      cairo_line_to(cr, 10, -70);
      cairo_line_to(cr, 26, 10);
      break;
    case Horn::Nub:
      cairo_move_to(cr, -30, 10);
      cairo_curve_to(cr, -34, -40, -10, -54, 6, -50);
      cairo_curve_to(cr, 24, -40, 30, -10, 30, 10);
      break;
    case Horn::Spiral:
      cairo_move_to(cr, -30, 10);
      cairo_curve_to(cr, -70, -40, -40, -120, -10, -170);
      cairo_curve_to(cr, 0, -110, 30, -50, 30, 10);
      break;
    case Horn::Swept:
      cairo_move_to(cr, -30, 10);
      cairo_curve_to(cr, -40, -40, -60, -60, -150, -60);
      cairo_curve_to(cr, -80, -20, -20, -30, 30, 10);
      break;
  }
  cairo_close_path(cr);
  cairo_restore(cr);
}

void drawHorns(cairo_t* cr, int n) {
  // Not in the order of the enum. `heights` below runs in this order, so the two tables must
  // change together.
  static const Horn kinds[] = {Horn::Devil, Horn::Ram, Horn::Unicorn, Horn::Antler, Horn::Long,
                               Horn::Oni,   Horn::Crystal, Horn::Nub, Horn::Spiral, Horn::Swept};
  const Horn kind = kinds[static_cast<size_t>(n % 10)];
  // How far each horn rises above its root at size 1; tall ones are scaled to
  // stay inside the art box.
  static const double heights[] = {130, 60, 170, 184, 170, 120, 140, 54, 170, 60};
  const double rootY = kind == Horn::Unicorn ? 150 : anatomy::kHornRootLeft.y;
  // Caps the size so the horn's top stays at least 14 below the edge of the box. Antler gets (140
  // - 14) / 184 = 0.685. Oni allows 126 / 120 = 1.05, so it is drawn at 1 below item 10 and at
  // 1.05, not 1.15, from there on.
  const double size = std::min(n >= 10 ? 1.15 : 1.0, (rootY - 14) / heights[static_cast<size_t>(n % 10)]);
  const auto one = [&] {
    const style::Shape shape = [&](cairo_t* c) { hornPath(c, kind, size); };
    cairo_new_path(cr);
    shape(cr);
    style::setColor(cr, style::kNeutral);
    cairo_fill(cr);
    style::celShade(cr, shape, style::kNeutralShade, 10, -6);
    // Ridges along the horn.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    const anatomy::Point r = kind == Horn::Unicorn ? anatomy::Point{500, 150} : anatomy::kHornRootLeft;
    double x1, y1, x2, y2;
    // The clip used up the path, so it is laid down again to be measured. The box comes back in
    // the current coordinates, so it also holds for the mirrored horn, and it already includes
    // `size`.
    cairo_new_path(cr);
    shape(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    // A deeper tone towards the tip, so a tinted horn is two-toned.
    cairo_pattern_t* tip = cairo_pattern_create_linear(0, y1, 0, y1 + (y2 - y1) * 0.55);
    const Rgb deep = style::kNeutralDeep;
    cairo_pattern_add_color_stop_rgba(tip, 0, deep.r, deep.g, deep.b, 0.9);
    cairo_pattern_add_color_stop_rgba(tip, 1, deep.r, deep.g, deep.b, 0);
    // The tone fades from the horn's highest point to 55 percent of its height. The rectangle
    // covers the whole box and the clip cuts it to the horn.
    cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
    cairo_set_source(cr, tip);
    cairo_fill(cr);
    cairo_pattern_destroy(tip);
    const bool ridged = kind == Horn::Ram || kind == Horn::Spiral || kind == Horn::Unicorn ||
                        kind == Horn::Long || kind == Horn::Swept;
    if (ridged) {
      // Curved growth rings across the horn.
      for (int i = 1; i <= 5; ++i) {
        cairo_new_path(cr);
        // Rings stand 26 * size apart above the root and are wider than the horn, from 140 left to
        // 80 right of the root. The clip trims them, and the upper ones fall away on a low horn
        // such as Ram.
        const double y = r.y - i * 26 * size;
        cairo_move_to(cr, r.x - 140, y + 10);
        cairo_curve_to(cr, r.x - 60, y + 26, r.x + 20, y + 16, r.x + 80, y - 14);
        style::detailLine(cr, style::withAlpha(style::kNeutralLine, 0.55), style::kThinLineWidth);
      }
    } else if (kind == Horn::Crystal) {
      cairo_new_path(cr);
      cairo_move_to(cr, r.x - 2, r.y + 10);
      // Joins corners of the Crystal outline: the base to the peak at (-20, -140), then across
      // from (-44, -60) to (10, -70). They are scaled by `size` here because hornPath's own matrix
      // is no longer in force.
      cairo_line_to(cr, r.x - 20 * size, r.y - 140 * size);
      cairo_move_to(cr, r.x - 44 * size, r.y - 60 * size);
      cairo_line_to(cr, r.x + 10 * size, r.y - 70 * size);
      style::detailLine(cr, style::withAlpha(style::kWhite, 0.9), style::kThinLineWidth + 1);
    }
    cairo_restore(cr);
    style::highlight(cr, shape, r.x - 10, r.y - 60 * size, 14, 40, 0.6);
    cairo_new_path(cr);
    shape(cr);
    style::setOutline(cr);
    cairo_stroke(cr);
  };
  if (kind == Horn::Unicorn) {
    one();
  } else {
    mirrored(cr, [&](double) { one(); });
  }
  // Catalogue decorations: rings, bows, flowers, tiny chains of stars.
  const anatomy::Point r = anatomy::kHornRootLeft;
  // The decoration repeats every 4 items and the horn every 10, so items with the same horn can
  // differ: 1 and 11 are both Ram, one with rings and one with flowers. Unicorn falls on numbers
  // ending in 2, never on odd ones, so rings and flowers can use the paired root.
  switch (n % 4) {
    case 1:
      mirrored(cr, [&](double) {
        cairo_new_path(cr);
        style::ellipse(cr, r.x - 8, r.y - 30, 30, 10);
        style::setColor(cr, hex(0xfff0b0));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
      });
      break;
    // x 605 is the mirror of 395, so a pair has its bow at the right horn; Unicorn has it at the
    // foot of its single horn.
    case 2: style::bow(cr, kind == Horn::Unicorn ? 500 : 605, kind == Horn::Unicorn ? 150 : 130, 70, hex(0xffe0ee)); break;
    case 3:
      mirrored(cr, [&](double) {
        cairo_new_path(cr);
        style::flower(cr, r.x + 18, r.y + 4, 20);
        style::fillAndOutline(cr, hex(0xfff4fa), style::kThinLineWidth);
        cairo_new_path(cr);
        cairo_arc(cr, r.x + 18, r.y + 4, 7, 0, 2 * M_PI);
        style::setColor(cr, hex(0xffe17a));
        cairo_fill(cr);
      });
      break;
    default:
      if (n >= 10) {
        style::twinkle(cr, 300, 40, 16, hex(0xffffff));
        style::twinkle(cr, 700, 60, 12, hex(0xffffff));
      }
      break;
  }
}

}  // namespace

ARTGEN_FAMILY(character_extras) {
  const auto head = [](cairo_t* cr) { ghostHead(cr); };
  // The ten ears match the ten rows of earShape. Nineteen wings run through the seven kinds more
  // than twice, and twenty horns show each of the ten kinds twice.
  addItems(registry, {"orejas", false, 10, singleLayer(drawEars), Region{180, 0, 640, 320}, head});
  addItems(registry, {"alas", true, 19, singleLayer(drawWings), Region{0, 300, 1000, 800}, nullptr, ghostTorso});
  addItems(registry, {"cuernos", true, 20, singleLayer(drawHorns), Region{180, 0, 640, 400}, head});
}

}  // namespace artgen::character

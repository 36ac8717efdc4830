/*
 * Draws the small accessories of a cat as layers of cairo paths, at fixed coordinates of the
 * 400-unit cat box. Headwear and keepsakes are each chosen by an enum, and the keepsakes are split
 * over two functions so that the caller can paint the body between them. A side of +1 or -1
 * mirrors the off-centre pieces about x = 200. Within a piece the order of drawing matters, since
 * later shapes hide the joints and line ends of earlier ones. The functions keep no state between
 * calls and rely on the caller's transform for size and place.
 */
#include "world/cat_finery.h"

#include <cmath>

namespace artgen::world {
namespace {

constexpr double kLine = 4;  // the finery's outline, a little under the cat's own

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal) {
  for (int p = 0; p < 5; ++p) {
    // Subtracting a quarter turn puts the first petal straight up, as y grows downwards; the
    // others follow 72 degrees apart.
    const double b = p * 2 * M_PI / 5 - M_PI / 2;
    circlePath(cr, cx + r * std::cos(b), cy + r * std::sin(b), r * 0.85);
  }
  fillOutline(cr, petal, 3);
  // The petals stop 0.15 r short of the centre, and this disc of 0.55 r covers the gap and their
  // inner outlines. With r = 10 that is a gap of 1.5 under a disc of 5.5.
  circlePath(cr, cx, cy, r * 0.55);
  fillOutline(cr, ui::lemon, 3);
}

void leaf(cairo_t* cr, double x, double y, double len, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The angle is in radians and, with y growing downwards, turns clockwise. So -0.5 points up to
  // the right and -2.6 up to the left.
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.3, len * 0.3, len * 0.35, 0, 0);
  cairo_close_path(cr);
  // Restoring undoes the shift and the turn but keeps the path, which isn't part of cairo's saved
  // state, so the leaf can still be filled afterwards.
  cairo_restore(cr);
  fillOutline(cr, hex(0x8fdc8a), 3);
}

// A rounded cap from x0 to x1 standing on the line y, its crown at `top`.
void capDome(cairo_t* cr, double x0, double x1, double y, double top, Rgb fill) {
  const double inset = (x1 - x0) * 0.05;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  // Both control points lie at top, so the curve itself climbs three quarters of the way there.
  // The beanie's y = 112 and top = 40 give a peak at 112 - 54 = 58.
  cairo_curve_to(cr, x0 + inset, top, x1 - inset, top, x1, y);
  cairo_close_path(cr);
  fillOutline(cr, fill, kLine + 1);
}

}  // namespace

// Each loop starts and ends at the centre and reaches about 0.9 s to its side, so s = 34 gives a
// bow roughly 62 units wide.
void catBow(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * s * 0.4, cy - s * 0.55, cx + side * s, cy - s * 0.45, cx + side * s * 0.9, cy);
    cairo_curve_to(cr, cx + side * s, cy + s * 0.45, cx + side * s * 0.4, cy + s * 0.55, cx, cy);
    cairo_close_path(cr);
    fillOutline(cr, c, kLine);
  }
  // The knot comes last because it hides the point where the two loops meet.
  circlePath(cr, cx, cy, s * 0.2);
  fillOutline(cr, lighter(c, 0.3), kLine);
}

void drawCatHeadwear(cairo_t* cr, CatHeadwear what, double side, Rgb accent) {
  switch (what) {
    case CatHeadwear::None: break;
    // The bow sits on the tail's side, while the clips and the party hat below subtract the offset
    // and so sit on the opposite side.
    case CatHeadwear::EarBow: catBow(cr, 200 + side * 88, 100, 34, accent); break;
    case CatHeadwear::Sprout:
      // A little sprout growing from the crown.
      cairo_new_path(cr);
      cairo_move_to(cr, 200, 78);
      cairo_curve_to(cr, 198, 62, 204, 50, 200, 38);
      // A dark stroke of 9 under a green one of 4 leaves an outline of 2.5 on either side. The
      // curve has to be laid out again for the second stroke.
      strokeOutline(cr, 9);
      cairo_move_to(cr, 200, 78);
      cairo_curve_to(cr, 198, 62, 204, 50, 200, 38);
      setColor(cr, hex(0x8fdc8a));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      leaf(cr, 200, 42, 36, -2.6);
      leaf(cr, 200, 42, 40, -0.5);
      break;
    case CatHeadwear::FlowerClip:
      flower(cr, 200 - side * 72, 94, 11, accent);
      flower(cr, 200 - side * 96, 116, 8, lighter(accent, 0.45));
      break;
    case CatHeadwear::StarClip:
      for (int i = 0; i < 2; ++i) {
        // The second star is further out, lower and smaller: offset 96, y 118 and radii 11 and 5,
        // against 70, 96, 15 and 7.
        starPath(cr, 200 - side * (70 + i * 26), 96 + i * 22, 15 - i * 4, 7 - i * 2, 5);
        gradientOutline(cr, hex(0xfff3a0), hex(0xf0b02c), 80, 126, kLine);
      }
      break;
    case CatHeadwear::Beanie: {
      // A knitted cap between the ears, a pompom on top.
      capDome(cr, 132, 268, 112, 40, accent);
      // The band spans y 98 to 122 and so hides the straight base of the dome at 112. The ribs run
      // from 102 to 118 to stay inside it.
      roundedRect(cr, 126, 98, 148, 24, 10);
      fillOutline(cr, lighter(accent, 0.35), kLine);
      for (double x = 140; x <= 260; x += 16) {
        cairo_move_to(cr, x, 102);
        cairo_line_to(cr, x, 118);
      }
      setColor(cr, darker(accent, 0.15));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // The pompom reaches down to y = 64, which overlaps the dome's peak at 58 and leaves no gap.
      circlePath(cr, 200, 46, 18);
      fillOutline(cr, ui::white, kLine);
      break;
    }
    case CatHeadwear::PartyHat: {
      const double x = 200 - side * 34;
      cairo_new_path(cr);
      cairo_move_to(cr, x - 34, 90);
      cairo_line_to(cr, x + 6, 12);
      cairo_line_to(cr, x + 36, 86);
      cairo_close_path(cr);
      fillOutline(cr, accent, kLine + 1);
      cairo_save(cr);
      // The triangle is laid out a second time as a clip, because the stripes run to 40 units
      // either side and would stick out past the hat. The clip is lifted before the ball on the
      // tip is drawn.
      cairo_move_to(cr, x - 34, 90);
      cairo_line_to(cr, x + 6, 12);
      cairo_line_to(cr, x + 36, 86);
      cairo_close_path(cr);
      cairo_clip(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x - 40, 70 - i * 24);
        cairo_line_to(cr, x + 40, 50 - i * 24);
      }
      setColor(cr, ui::white, 0.9);
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
      cairo_restore(cr);
      circlePath(cr, x + 6, 12, 10);
      fillOutline(cr, ui::lemon, kLine);
      break;
    }
    case CatHeadwear::SailorHat: {
      capDome(cr, 140, 260, 92, 48, ui::white);
      ellipsePath(cr, 200, 92, 74, 14);
      fillOutline(cr, ui::white, kLine);
      roundedRect(cr, 146, 80, 108, 12, 5);
      fillOutline(cr, hex(0x6fa8e8), 3);
      for (double dx : {-1.0, 1.0}) {
        cairo_move_to(cr, 200 + side * 54, 88);
        // Both ribbons start at the same point and spread apart: for side = 1 they run from x =
        // 254 to 260 and 276.
        cairo_line_to(cr, 200 + side * (68 + dx * 8), 124);
      }
      setColor(cr, hex(0x6fa8e8));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      break;
    }
  }
}

// Call this before the tail and body are painted, since they cover the inner ends of the string
// and the yarn. Any keepsake other than Balloon and Yarn draws nothing here.
void drawCatKeepsakeBehind(cairo_t* cr, CatKeepsake what, double side, Rgb accent) {
  const double hs = -side;  // the free side, away from the tail
  if (what == CatKeepsake::Balloon) {
    cairo_new_path(cr);
    cairo_move_to(cr, 200 + hs * 44, 346);
    cairo_curve_to(cr, 200 + hs * 120, 300, 200 + hs * 130, 220, 200 + hs * 150, 150);
    setColor(cr, outlineColor(), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The heart follows the string so that it covers the string's upper end.
    heartPath(cr, 200 + hs * 150, 116, 66);
    fillOutline(cr, accent, kLine);
    ellipsePath(cr, 200 + hs * 138, 100, 8, 12);
    fillOnly(cr, ui::white, 0.7);
  }
  if (what == CatKeepsake::Yarn) {
    const double x = 200 + hs * 128, y = 338;
    circlePath(cr, x, y, 30);
    fillOutline(cr, accent, kLine);
    cairo_save(cr);
    circlePath(cr, x, y, 30);
    // The threads start and end 34 units from the middle of a ball of radius 30, so the clip trims
    // them to its edge. The loose end is drawn after the clip is lifted, as it leaves the ball.
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, x - 34, y + i * 12 - 10);
      cairo_curve_to(cr, x - 10, y + i * 12 + 6, x + 10, y + i * 12 - 6, x + 34, y + i * 12 + 10);
    }
    setColor(cr, darker(accent, 0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, x - hs * 26, y + 14);
    cairo_curve_to(cr, x - hs * 50, y + 30, 200 + hs * 60, 372, 200 + hs * 40, 358);
    setColor(cr, accent);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

void drawCatKeepsakeInFront(cairo_t* cr, CatKeepsake what, double side, Rgb accent) {
  const double hs = -side;
  switch (what) {
    // These cases are empty because Balloon and Yarn belong to the function for the layer behind.
    // A new keepsake needs a case here or a branch there.
    case CatKeepsake::None:
    case CatKeepsake::Balloon:
    case CatKeepsake::Yarn: break;
    case CatKeepsake::Heart:
      heartPath(cr, 200, 300, 30);
      fillOutline(cr, accent, kLine);
      break;
    case CatKeepsake::Fish: {
      // A toy fish held in both paws.
      ellipsePath(cr, 196, 330, 34, 15);
      fillOutline(cr, ui::sky, kLine);
      // The tail fin starts at x = 228, just inside the body's right end at 196 + 34 = 230, so the
      // two join.
      polygonPath(cr, {228, 330, 250, 314, 250, 346});
      fillOutline(cr, ui::sky, kLine);
      circlePath(cr, 178, 326, 3.5);
      fillOnly(cr, outlineColor());
      break;
    }
    case CatKeepsake::BowTie: catBow(cr, 200, 252, 30, accent); break;
    case CatKeepsake::Scarf: {
      cairo_new_path(cr);
      cairo_move_to(cr, 128, 236);
      cairo_curve_to(cr, 170, 262, 230, 262, 272, 236);
      cairo_line_to(cr, 274, 260);
      cairo_curve_to(cr, 230, 286, 170, 286, 126, 260);
      cairo_close_path(cr);
      fillOutline(cr, accent, kLine);
      // The hanging end is drawn over the neck band, on the side away from the tail. Its stripes
      // reach 12 units from its middle, within the half width of 14.
      roundedRect(cr, 200 + hs * 40 - 14, 262, 28, 62, 8);
      fillOutline(cr, accent, kLine);
      for (double y : {278.0, 296.0}) {
        cairo_move_to(cr, 200 + hs * 40 - 12, y);
        cairo_line_to(cr, 200 + hs * 40 + 12, y);
      }
      setColor(cr, ui::white, 0.85);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    }
    case CatKeepsake::Lollipop: {
      const double x = 200 + hs * 70;
      cairo_move_to(cr, 200 + hs * 36, 352);
      cairo_line_to(cr, x, 268);
      strokeOutline(cr, 9);
      cairo_move_to(cr, 200 + hs * 36, 352);
      cairo_line_to(cr, x, 268);
      setColor(cr, ui::white);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      // The stick ends at y = 268, inside the sweet, which reaches down to 254 + 28 = 282, so the
      // disc hides its tip.
      circlePath(cr, x, 254, 28);
      fillOutline(cr, accent, kLine);
      cairo_new_path(cr);
      for (int i = 0; i <= 40; ++i) {
        // The spiral makes about 2.2 turns, as a ends at 14 radians, while r grows from 3 to 25.
        // With half the line width it reaches 27.5 and stays within the disc of 28.
        const double a = i * 0.35, r = 3 + i * 0.55;
        const double px = x + r * std::cos(a), py = 254 + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      setColor(cr, ui::white, 0.9);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    }
    case CatKeepsake::Glasses:
      for (double s : {-1.0, 1.0}) {
        circlePath(cr, 200 + s * 50, 170, 31);
        setColor(cr, ui::white, 0.18);
        // The fill keeps the path so that the same circle can be outlined next.
        cairo_fill_preserve(cr);
        strokeOutline(cr, 6);
      }
      cairo_move_to(cr, 182, 166);
      cairo_curve_to(cr, 192, 158, 208, 158, 218, 166);
      strokeOutline(cr, 5);
      break;
    case CatKeepsake::Wand: {
      const double x = 200 + hs * 84, y = 238;
      cairo_move_to(cr, 200 + hs * 38, 350);
      cairo_line_to(cr, x, y);
      strokeOutline(cr, 10);
      cairo_move_to(cr, 200 + hs * 38, 350);
      cairo_line_to(cr, x, y);
      setColor(cr, ui::lilac);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      // The star is centred near the stick's end and drawn after it, so it covers the tip.
      starPath(cr, x, y - 4, 26, 12, 5);
      gradientOutline(cr, hex(0xfff3a0), hex(0xf0b02c), y - 30, y + 22, kLine);
      sparkle(cr, x + hs * 30, y - 28, 9);
      break;
    }
    case CatKeepsake::Bouquet: {
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 200, 350);
        cairo_line_to(cr, 184 + i * 16, 306);
      }
      setColor(cr, hex(0x6cc46a));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      // The leaves go over the stems and the flowers over both, with the white middle flower last
      // so that it lies on top of its neighbours.
      leaf(cr, 196, 330, 26, 3.6);
      leaf(cr, 204, 330, 26, -0.5);
      flower(cr, 182, 302, 10, accent);
      flower(cr, 218, 302, 10, lighter(accent, 0.4));
      flower(cr, 200, 288, 11, ui::white);
      break;
    }
  }
}

}  // namespace artgen::world

/*
 * Paints collars, fastenings, pockets, belts and edgings straight onto a garment that has already
 * been drawn. Most shapes sit at fixed heights around kCx, with symmetrical ones drawn as a left
 * half inside bothSides; neonTrim alone measures itself from a TorsoCut. The usual pattern is a
 * flat shape first and then lines, knots or motifs over it, so the order inside a function is the
 * stacking order. motif is the shared switch through which collars and pockets place their prints.
 */
#include "clothes/kit/trims.h"

#include <cmath>

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;
constexpr double kPi = 3.14159265358979323846;
}

void peterPanCollar(cairo_t* cr, Rgb c, Motif m, Rgb ink) {
  bothSides(cr, [&] {
    flat(cr, [](cairo_t* k) {
      smoothPath(k, {corner(kCx - 2, 612), {kCx - 30, 596}, {kCx - 62, 600}, {kCx - 80, 626}, {kCx - 62, 660},
                     corner(kCx - 4, 650)});
    }, c);
    // This sits inside bothSides, so the print appears on both halves and is mirrored with them.
    if (m != Motif::None) motif(cr, m, kCx - 48, 632, 22, ink, ink);
  });
}

void sailorCollar(cairo_t* cr, Rgb c, Rgb stripe, Rgb kerchief) {
  bothSides(cr, [&] {
    flat(cr, [](cairo_t* k) {
      smoothPath(k, {corner(kCx, 700), corner(kCx - 46, 600), {kCx - 70, 604}, corner(kCx - 98, 622),
                     corner(kCx - 92, 672), corner(kCx - 30, 690)});
    }, c);
    cairo_new_path(cr);
    // The stripe runs parallel to the collar's outer edge, a little inside it.
    cairo_move_to(cr, kCx - 88, 630);
    cairo_line_to(cr, kCx - 84, 664);
    cairo_line_to(cr, kCx - 30, 680);
    s::detailLine(cr, stripe, 6);
  });
  // The kerchief knot and its tails.
  flat(cr, [](cairo_t* k) {
    smoothPath(k, {corner(kCx - 10, 690), corner(kCx - 30, 760), {kCx - 18, 768}, corner(kCx, 710),
                   {kCx + 18, 768}, corner(kCx + 30, 760), corner(kCx + 10, 690)});
  }, kerchief);
  // The bow comes last because it covers the flat top of the tails at 690.
  s::bow(cr, kCx, 690, 78, kerchief);
}

void pointedCollar(cairo_t* cr, Rgb c) {
  bothSides(cr, [&] {
    flat(cr, [](cairo_t* k) {
      smoothPath(k, {corner(kCx - 2, 626), corner(kCx - 38, 592), corner(kCx - 58, 608), corner(kCx - 40, 660)});
    }, c);
  });
}

void frillCollar(cairo_t* cr, Rgb c, double y) {
  cairo_save(cr);
  for (int i = 0; i < 9; ++i) {
    const double t = (i - 4) / 4.0;
    const double x = kCx + t * 70;
    // The parabola hangs the row like a necklace: the middle circle lies 24 below y and the end
    // ones 8 below. Centres are 17.5 apart with a radius of 17, so neighbours overlap and each
    // covers part of the one before.
    const double yy = y + 8 + 16 * (1 - t * t);
    cairo_new_path(cr);
    cairo_arc(cr, x, yy, 17, 0, 2 * kPi);
    s::fillAndOutline(cr, c, s::kThinLineWidth);
  }
  cairo_restore(cr);
}

void mandarinCollar(cairo_t* cr, Rgb c, Rgb edge) {
  flat(cr, [](cairo_t* k) {
    // The top corners match the height of the Mandarin neckline in torso.cpp, so the collar covers
    // the neck part of that body piece.
    smoothPath(k, {corner(kCx - 42, 556), {kCx, 562}, corner(kCx + 42, 556), corner(kCx + 44, 596), {kCx, 604},
                   corner(kCx - 44, 596)});
  }, c);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 42, 588);
  cairo_curve_to(cr, kCx - 20, 596, kCx + 20, 596, kCx + 42, 588);
  s::detailLine(cr, edge, 5);
}

void turtleCollar(cairo_t* cr, Rgb c) {
  flat(cr, [](cairo_t* k) {
    smoothPath(k, {corner(kCx - 44, 540), {kCx, 548}, corner(kCx + 44, 540), corner(kCx + 52, 606), {kCx, 616},
                   corner(kCx - 52, 606)});
  }, c);
  for (int i = -3; i <= 3; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + i * 13, 552);
    // Ribs fan out slightly, from 13 apart at the top to 14.5 at the bottom, because the collar
    // widens downwards; the outermost stay within its edge.
    cairo_line_to(cr, kCx + i * 14.5, 608);
    crease(cr, c, 3);
  }
}

void hood(cairo_t* cr, Rgb c, Rgb lining) {
  flat(cr, [](cairo_t* k) {
    smoothPath(k, {{kCx, 648}, {kCx - 60, 636}, {kCx - 96, 612}, {kCx - 82, 584}, {kCx - 40, 580}, {kCx, 600},
                   {kCx + 40, 580}, {kCx + 82, 584}, {kCx + 96, 612}, {kCx + 60, 636}});
  }, c);
  cairo_new_path(cr);
  // The lining is a smaller shape filled without an outline, which leaves the hood's colour as a
  // rim around it.
  smoothPath(cr, {{kCx, 628}, {kCx - 50, 612}, {kCx - 66, 598}, {kCx - 40, 592}, {kCx, 606}, {kCx + 40, 592},
                  {kCx + 66, 598}, {kCx + 50, 612}});
  s::setColor(cr, lining);
  cairo_fill(cr);
}

void hoodStrings(cairo_t* cr, Rgb c) {
  for (double dx : {-18.0, 18.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + dx, 630);
    cairo_curve_to(cr, kCx + dx * 1.2, 660, kCx + dx * 0.8, 690, kCx + dx * 1.1, 720);
    s::detailLine(cr, c, 5);
    // No new path is begun, so this relies on detailLine leaving the path empty; otherwise
    // cairo_arc would join the string's end to the circle.
    cairo_arc(cr, kCx + dx * 1.1, 724, 6, 0, 2 * kPi);
    s::fillAndOutline(cr, c, 3);
  }
}

void buttons(cairo_t* cr, double x, double y0, double y1, int count, Rgb c) {
  // The first and last buttons sit exactly on y0 and y1: three between 700 and 800 land at 700,
  // 750 and 800. A single one goes in the middle, which also avoids dividing by zero, and a count
  // of 0 draws nothing.
  for (int i = 0; i < count; ++i) button(cr, x, y0 + (y1 - y0) * (count == 1 ? 0.5 : i / double(count - 1)), 9, c);
}

void frogButtons(cairo_t* cr, double x, double y0, double y1, int count, Rgb c) {
  for (int i = 0; i < count; ++i) {
    const double y = y0 + (y1 - y0) * (count == 1 ? 0.5 : i / double(count - 1));
    cairo_new_path(cr);
    // The two loops stop 3 short of x on either side, so the knob of radius 5 drawn next covers
    // their inner ends.
    s::ellipse(cr, x - 14, y, 11, 5);
    s::ellipse(cr, x + 14, y, 11, 5);
    s::detailLine(cr, c, 4);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    s::fillAndOutline(cr, c, 2.5);
  }
}

void motif(cairo_t* cr, Motif m, double cx, double cy, double size, Rgb c, Rgb c2) {
  // The factors bring motifs measured by radius, width or height to a similar visual size. c2 is
  // used by Sakura and Crown; Cherry and Strawberry take neither colour. A new Motif value draws
  // nothing until it has a case here.
  switch (m) {
    case Motif::None: break;
    case Motif::Heart: heartCharm(cr, cx, cy, size, c); break;
    case Motif::Star: starCharm(cr, cx, cy, size * 1.1, c); break;
    case Motif::Bat: bat(cr, cx, cy, size * 1.6, c); break;
    case Motif::Cross: cross(cr, cx, cy, size, c); break;
    case Motif::Bolt: bolt(cr, cx, cy, size * 1.2, c); break;
    case Motif::Skull: skull(cr, cx, cy - size * 0.1, size * 0.5, c); break;
    case Motif::Moon: moon(cr, cx, cy, size * 0.5, c); break;
    case Motif::Sakura: sakura(cr, cx, cy, size * 0.6, c, c2); break;
    case Motif::Cherry: cherries(cr, cx, cy + size * 0.2, size * 0.35); break;
    case Motif::Strawberry: strawberry(cr, cx, cy, size * 0.5); break;
    // crown is placed by its base, so it is shifted down to centre it: at size 40 the base is 12
    // below cy and the height is 22, which puts the top 10 above.
    case Motif::Crown: crown(cr, cx, cy + size * 0.3, size * 0.9, size * 0.55, c, c2); break;
    case Motif::Gem: gem(cr, cx, cy, size * 0.45, c); break;
    case Motif::Bow: s::bow(cr, cx, cy, size * 1.2, c); break;
  }
}

void pocket(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, Motif m, Rgb ink) {
  flat(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(cx - w / 2, cy - h / 2), corner(cx + w / 2, cy - h / 2), {cx + w / 2, cy + h / 3},
                   {cx, cy + h / 2}, {cx - w / 2, cy + h / 3}});
  }, c);
  stitches(cr, cx - w / 2 + 6, cy - h / 2 + 9, cx + w / 2 - 6, cy - h / 2 + 9, s::darker(c, 0.4));
  // The smaller side sets the print's size so it fits narrow and shallow pockets alike: 60 by 70
  // gives 27.
  if (m != Motif::None) motif(cr, m, cx, cy + 4, std::min(w, h) * 0.45, ink, ink);
}

void kangarooPocket(cairo_t* cr, double y, double w, double h, Rgb c) {
  flat(cr, [&](cairo_t* k) {
    // Here y is the top edge, whereas pocket takes its centre. The top is 18 narrower on each
    // side, which slants the hand openings.
    smoothPath(k, {corner(kCx - w / 2 + 18, y), corner(kCx + w / 2 - 18, y), corner(kCx + w / 2, y + h),
                   corner(kCx - w / 2, y + h)});
  }, c);
}

void belt(cairo_t* cr, double y, double hw, double h, Rgb c, Rgb buckle) {
  flat(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(kCx - hw, y - h / 2), {kCx, y - h / 2 + 5}, corner(kCx + hw, y - h / 2),
                   corner(kCx + hw, y + h / 2), {kCx, y + h / 2 + 5}, corner(kCx - hw, y + h / 2)});
  }, c);
  cairo_new_path(cr);
  s::roundedRect(cr, kCx - h * 0.75, y - h * 0.7 + 3, h * 1.5, h * 1.4, 6);
  // With the even-odd rule the inner rectangle becomes a hole: for h = 20, a 30 by 28 plate with
  // an 18 by 16 opening leaves a frame 6 thick.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  s::roundedRect(cr, kCx - h * 0.45, y - h * 0.4 + 3, h * 0.9, h * 0.8, 3);
  s::setColor(cr, buckle);
  // The path is preserved so that the stroke can outline both the outer edge and the hole.
  cairo_fill_preserve(cr);
  s::setOutline(cr, 3.5);
  cairo_stroke(cr);
  // The fill rule stays set in the context, so it is put back; otherwise overlapping shapes drawn
  // later would get holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void sash(cairo_t* cr, double y, double hw, double h, Rgb c, Rgb cord) {
  flat(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(kCx - hw, y - h / 2), {kCx, y - h / 2 + 6}, corner(kCx + hw, y - h / 2),
                   corner(kCx + hw + 2, y + h / 2), {kCx, y + h / 2 + 6}, corner(kCx - hw - 2, y + h / 2)});
  }, c);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - hw, y + 3);
  cairo_curve_to(cr, kCx - hw / 2, y + 9, kCx + hw / 2, y + 9, kCx + hw, y + 3);
  s::detailLine(cr, cord, 6);
  // The cord sags to y + 7.5 at its middle, so the knot at y + 7 sits on it, slightly off centre.
  cairo_arc(cr, kCx + 10, y + 7, 9, 0, 2 * kPi);
  s::fillAndOutline(cr, cord, 3);
}

void necktie(cairo_t* cr, Rgb c, double length) {
  flat(cr, [&](cairo_t* k) {
    // Knot and blade are one outline that narrows to 8 a side at 640 and widens to 22. length must
    // exceed 24, or the blade's widest point would rise above that waist.
    smoothPath(k, {corner(kCx - 14, 616), corner(kCx + 14, 616), corner(kCx + 8, 640), corner(kCx + 22, 616 + length),
                   corner(kCx, 636 + length), corner(kCx - 22, 616 + length), corner(kCx - 8, 640)});
  }, c);
}

void neckBow(cairo_t* cr, double y, double w, Rgb c) { s::bow(cr, kCx, y, w, c); }

void hemLace(cairo_t* cr, double x0, double x1, double y, Rgb c) { s::lace(cr, x0, x1, y - 4, 20, c); }

// The lift grows with size, so a deeper frill overlaps the hem in proportion: 18 for a size of 30.
void hemFrill(cairo_t* cr, double x0, double x1, double y, double size, Rgb c) { s::frill(cr, x0, x1, y - size * 0.6, size, c); }

void raggedHem(cairo_t* cr, double x0, double x1, double y, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y - 10);
  int i = 0;
  // Teeth alternate between 4 above y and 14 below, every 18 across. The last one may fall short
  // of x1, and the line after the loop closes that remainder.
  for (double x = x0; x <= x1; x += 18, ++i) cairo_line_to(cr, x, y + ((i % 2) ? 14 : -4));
  cairo_line_to(cr, x1, y - 10);
  cairo_close_path(cr);
  s::fillAndOutline(cr, c, s::kThinLineWidth);
}

void harness(cairo_t* cr, Rgb strap, Rgb metal) {
  bothSides(cr, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 60, 612);
    cairo_curve_to(cr, kCx - 58, 660, kCx - 40, 700, kCx - 4, 722);
    s::cord(cr, strap, 9, 16);
  });
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 84, 760);
  cairo_curve_to(cr, kCx - 30, 770, kCx + 30, 770, kCx + 84, 760);
  s::cord(cr, strap, 9, 16);
  cairo_new_path(cr);
  // The ring is painted after the straps to hide where the two shoulder straps meet, and the
  // even-odd rule keeps its centre open.
  cairo_arc(cr, kCx, 724, 14, 0, 2 * kPi);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, kCx, 724, 7, 0, 2 * kPi);
  s::setColor(cr, metal);
  cairo_fill_preserve(cr);
  s::setOutline(cr, 3);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void neonTrim(cairo_t* cr, const TorsoCut& cut, Rgb glow) {
  bothSides(cr, [&] {
    cairo_new_path(cr);
    // The line starts 14 inside the body's side at 700, so it follows the ease and flare of the
    // cut there; below that it runs straight.
    const double x0 = torsoSideX(cut, 700) + 14;
    cairo_move_to(cr, x0, 700);
    cairo_line_to(cr, x0 + 6, cut.hemY - 60);
    cairo_line_to(cr, kCx - 20, cut.hemY - 30);
    neon(cr, glow, 5);
  });
}

void fluff(cairo_t* cr, const std::vector<Pt>& centres, double r, Rgb c) {
  // The path is built twice because cairo_stroke clears it.
  const auto puffs = [&] {
    cairo_new_path(cr);
    for (size_t i = 0; i < centres.size(); ++i) {
      // Alternate puff sizes so the band reads as fur, not beads.
      const double rr = r * ((i % 2) ? 0.86 : 1.0);
      // Without a new sub-path cairo would link each circle to the previous one with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, centres[i].x, centres[i].y, rr, 0, 2 * kPi);
    }
  };
  puffs();
  // The outline is stroked at double width before the fill. The fill then covers the inner half
  // and the lines between overlapping puffs, leaving one normal outline around the whole band.
  s::setOutline(cr, s::kLineWidth * 2);
  cairo_stroke(cr);
  puffs();
  s::setColor(cr, c);
  cairo_fill(cr);
  // A soft shade low on each puff.
  for (size_t i = 0; i < centres.size(); ++i) {
    cairo_new_path(cr);
    s::ellipse(cr, centres[i].x + r * 0.2, centres[i].y + r * 0.35, r * 0.5, r * 0.3);
    s::setColor(cr, s::withAlpha(s::darker(c, 0.25), 0.35));
    cairo_fill(cr);
  }
}

}  // namespace artgen::clothes

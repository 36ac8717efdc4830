/*
 * Builds the upper-body garment from a TorsoCut: a body outline that starts at the neckline and
 * runs down the side to the hem, and sleeves that follow the arm. The left half is computed and
 * then mirrored, by point list for the body and by bothSides for sleeves, straps and cuffs.
 * torsoSideX, sleeveEndY and sleeveHalfWidth are the shared measures, so bands and cuffs land on
 * the edges of the pieces they trim. Bands and cuffs belong after the pieces, since later painting
 * covers earlier.
 */
#include "clothes/kit/torso.h"

#include <algorithm>

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;

double sleeveHalfWidth(const TorsoCut& cut, double y) {
  const double arm = y < a::kElbowLeft.y ? a::kUpperArmHalfWidth : a::kForearmHalfWidth;
  double extra = cut.ease + 2;
  if (cut.sleeve == Sleeve::Puff || cut.sleeve == Sleeve::Puffy) {
    const double end = sleeveEndY(cut.sleeve);
    const double t = std::clamp((y - a::kShoulderY) / (end - a::kShoulderY), 0.0, 1.0);
    // The bracket is a parabola that is 0 at the shoulder and cuff and 1 halfway, so a Puffy
    // sleeve gains 6 at its ends and 34 + 6 = 40 in the middle.
    extra += (cut.sleeve == Sleeve::Puffy ? 34 : 22) * (1 - (2 * t - 1) * (2 * t - 1)) + 6;
  }
  // The flare grows from nothing at the elbow to 26 at the wrist, so there is no step where it
  // begins.
  if (cut.sleeve == Sleeve::Bell && y > a::kElbowLeft.y)
    extra += (y - a::kElbowLeft.y) / (a::kWristLeft.y - a::kElbowLeft.y) * 26;
  return arm + extra;
}

// The left half of the neckline from the centre to the neck/shoulder point.
void necklinePoints(const TorsoCut& cut, std::vector<Pt>& pts) {
  // The centre point must be pushed first, because necklineDepth reads it from the front of the
  // list and torsoPath continues outwards from the last one. Mandarin and Turtle start higher than
  // the other necks, so the body piece itself runs up the neck.
  switch (cut.neck) {
    case Neck::Crew: pts.push_back({kCx, 628}); pts.push_back(corner(kCx - 40, 600)); break;
    case Neck::Scoop: pts.push_back({kCx, 668}); pts.push_back({kCx - 36, 650}); pts.push_back(corner(kCx - 50, 606)); break;
    case Neck::V: pts.push_back(corner(kCx, 688)); pts.push_back(corner(kCx - 42, 602)); break;
    case Neck::Wrap: pts.push_back(corner(kCx, 720)); pts.push_back(corner(kCx - 40, 600)); break;
    case Neck::Square:
      pts.push_back({kCx, 655}); pts.push_back(corner(kCx - 46, 655)); pts.push_back(corner(kCx - 48, 608)); break;
    case Neck::Boat: pts.push_back({kCx, 624}); pts.push_back(corner(kCx - 64, 612)); break;
    case Neck::Mandarin: pts.push_back({kCx, 560}); pts.push_back(corner(kCx - 40, 556)); pts.push_back({kCx - 42, 590}); break;
    case Neck::Turtle: pts.push_back({kCx, 548}); pts.push_back(corner(kCx - 44, 545)); pts.push_back({kCx - 46, 592}); break;
    case Neck::Halter: pts.push_back({kCx, 640}); pts.push_back({kCx - 30, 600}); pts.push_back(corner(kCx - 40, 556)); break;
    case Neck::Strapless: pts.push_back({kCx, 668}); pts.push_back({kCx - 40, 656}); break;
    case Neck::OffShoulder: pts.push_back({kCx, 652}); pts.push_back({kCx - 60, 646}); break;
  }
}
}  // namespace

double sleeveEndY(Sleeve sl) {
  switch (sl) {
    // These have no length: the end equals the shoulder, and drawTorso and drawCuffs skip them
    // before using it.
    case Sleeve::None: case Sleeve::Strap: return a::kShoulderY;
    case Sleeve::Cap: return 662;
    case Sleeve::Short: return a::kSleeveShortEndY;
    case Sleeve::Puff: return 705;
    case Sleeve::Puffy: return 720;
    case Sleeve::Elbow: return a::kSleeveElbowY + 10;
    case Sleeve::Long: case Sleeve::Bell: return a::kWristLeft.y;
  }
  return a::kShoulderY;
}

double necklineDepth(const TorsoCut& cut) {
  std::vector<Pt> p;
  necklinePoints(cut, p);
  return p.front().y;
}

double torsoSideX(const TorsoCut& cut, double y) {
  // The flare grows with the square of t, so it gathers near the hem: with a flare of 6, halfway
  // down adds just 1.5. Above the chest, t stays 0 and the chest's width is used. hemY must lie
  // below kChestY for the division.
  const double t = std::clamp((y - a::kChestY) / (cut.hemY - a::kChestY), 0.0, 1.0);
  return kCx - torsoHalfWidth(std::max(y, a::kChestY)) - cut.ease - cut.flare * t * t;
}

void torsoPath(cairo_t* cr, const TorsoCut& cut) {
  std::vector<Pt> left;
  necklinePoints(cut, left);
  const double armpitY = 676;
  if (cut.neck == Neck::Halter) {
    left.push_back({kCx - 70, 640});
    left.push_back({torsoSideX(cut, armpitY) + 4, armpitY});
  } else if (cut.neck == Neck::Strapless) {
    left.push_back({kCx - 74, 650});
    left.push_back(corner(torsoSideX(cut, 668) + 2, 668));
  } else if (cut.neck == Neck::OffShoulder) {
    left.push_back(corner(a::kShoulderLeft.x - 18, 652));
    left.push_back({torsoSideX(cut, 684) - 2, 690});
  } else {
    const bool wide = cut.sleeve != Sleeve::None && cut.sleeve != Sleeve::Strap;
    // With a sleeve the shoulder moves outwards by part of the ease, 4.8 for an ease of 8; without
    // one, or with a strap, it moves 26 towards the centre and bares the shoulder.
    const double sx = a::kShoulderLeft.x - (wide ? cut.ease * 0.6 : -26);
    left.push_back({sx + 8, a::kShoulderY - 4});
    left.push_back(corner(sx, a::kShoulderY + 6));
    left.push_back({torsoSideX(cut, armpitY) + (wide ? 0 : 4), armpitY});
  }
  for (double y = 720; y < cut.hemY - 20; y += 45) left.push_back({torsoSideX(cut, y), y});
  left.push_back(corner(torsoSideX(cut, cut.hemY), cut.hemY));
  if (cut.openFront) {
    // An open front dips beside the centre and rises to a notch on it, so the mirrored halves
    // appear to part at the hem.
    left.push_back(corner(kCx - 6, cut.hemY + 8));
    left.push_back(corner(kCx, cut.hemY - 10));
  } else {
    left.push_back({kCx - 60, cut.hemY + 6});
    left.push_back({kCx, cut.hemY + 8});
  }
  smoothPath(cr, mirrored(left));
}

void sleevePath(cairo_t* cr, const TorsoCut& cut) {
  const double end = sleeveEndY(cut.sleeve);
  std::vector<Pt> p;
  const double shoulderX = a::kShoulderLeft.x;
  if (cut.neck == Neck::OffShoulder) {
    // The sleeve starts low on the upper arm, as a frilled band round it.
    const Pt c = armPoint(668);
    const double w = sleeveHalfWidth(cut, 668) + 4;
    p = {corner(c.x - w, 650), {c.x, 646}, corner(c.x + w + 8, 652), corner(c.x + w + 6, 700), {c.x, 706}, corner(c.x - w - 2, 694)};
    smoothPath(cr, p);
    return;
  }
  // From here the outline goes down the outer edge, across the slanted cuff and back up the inner
  // edge to the armpit.
  p.push_back(corner(shoulderX + 22, a::kShoulderY - 8));
  p.push_back({shoulderX - cut.ease * 0.5 - 6, a::kShoulderY + 8});
  for (double y = a::kShoulderY + 50; y < end - 20; y += 50) {
    const Pt c = armPoint(y);
    p.push_back({c.x - sleeveHalfWidth(cut, y), y});
  }
  const Pt e = armPoint(end);
  const double w = sleeveHalfWidth(cut, end);
  p.push_back(corner(e.x - w, end - 4));
  p.push_back({e.x, end + 4});
  p.push_back(corner(e.x + w, end + 8));
  // Sleeves ending at 750 or higher up get no inner points here and go straight from the cuff to
  // the armpit.
  for (double y = end - 50; y > 700; y -= 50) {
    const Pt c = armPoint(y);
    p.push_back({c.x + sleeveHalfWidth(cut, y) - 4, y});
  }
  // The last point lies 10 inside the body's side so the sleeve overlaps it with no gap. The
  // minimum keeps it near the cuff of a short sleeve: Cap ends at 662, so it sits at 666 and not
  // 690.
  p.push_back({torsoSideX(cut, 690) + 10, std::min(690.0, end + 4)});
  smoothPath(cr, p);
}

void drawTorso(cairo_t* cr, const TorsoCut& cut, const Fabric& body, const Fabric& sleeves) {
  // The body goes first so that the sleeves and straps cover its shoulder and side edges.
  piece(cr, [&](cairo_t* c) { torsoPath(c, cut); }, body);
  if (cut.sleeve != Sleeve::None && cut.sleeve != Sleeve::Strap)
    bothSides(cr, [&] { piece(cr, [&](cairo_t* c) { sleevePath(c, cut); }, sleeves, 12); });
  if (cut.sleeve == Sleeve::Strap) {
    bothSides(cr, [&] {
      const double x = a::kShoulderLeft.x + 40;
      flat(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 7, a::kShoulderY - 8);
        cairo_line_to(c, x + 7, a::kShoulderY - 10);
        cairo_line_to(c, x + 9, 662);
        cairo_line_to(c, x - 9, 662);
        cairo_close_path(c);
      }, body.base);
    });
  }
}

void drawSleeves(cairo_t* cr, const TorsoCut& cut, const Fabric& sleeves, Rgb cuff) {
  // The cut must have a sleeve, since the path is drawn here whatever cut.sleeve holds; drawCuffs
  // makes its own check.
  bothSides(cr, [&] { piece(cr, [&](cairo_t* c) { sleevePath(c, cut); }, sleeves, 12); });
  drawCuffs(cr, cut, cuff);
}

void drawCuffs(cairo_t* cr, const TorsoCut& cut, Rgb c) {
  // An off-shoulder sleeve is a fixed band that ignores sleeveEndY, so a cuff placed at that
  // height would not meet it.
  if (cut.sleeve == Sleeve::None || cut.sleeve == Sleeve::Strap || cut.neck == Neck::OffShoulder) return;
  const double end = sleeveEndY(cut.sleeve);
  const Pt e = armPoint(end);
  const double w = sleeveHalfWidth(cut, end) + 2;
  const double h = cut.sleeve == Sleeve::Long ? 26 : 16;
  bothSides(cr, [&] {
    flat(cr, [&](cairo_t* k) {
      // The lower edge repeats the slant of the sleeve's end, 2 further down, and w is 2 wider, so
      // the cuff hides the sleeve's own edge.
      std::vector<Pt> p{corner(e.x - w, end - h), {e.x, end - h + 6}, corner(e.x + w, end - h + 10),
                        corner(e.x + w, end + 10), {e.x, end + 6}, corner(e.x - w, end - 2)};
      smoothPath(k, p);
    }, c);
  });
}

void drawHemBand(cairo_t* cr, const TorsoCut& cut, double h, Rgb c) {
  const double y = cut.hemY;
  flat(cr, [&](cairo_t* k) {
    std::vector<Pt> left{{kCx, y - h + 6}, corner(torsoSideX(cut, y - h) + 1, y - h), corner(torsoSideX(cut, y) - 1, y + 2),
                         {kCx, y + 9}};
    // For an open front the left panel stops 6 short of the centre and is mirrored as a separate
    // outline, leaving a gap of 12; a closed hem is one outline across.
    if (cut.openFront) left = {corner(kCx - 6, y - h), corner(torsoSideX(cut, y - h) + 1, y - h),
                               corner(torsoSideX(cut, y) - 1, y + 2), corner(kCx - 6, y + 8)};
    if (cut.openFront) {
      smoothPath(k, left);
      std::vector<Pt> right = mirrorAll(left);
      smoothPath(k, right);
    } else {
      smoothPath(k, mirrored(left));
    }
  }, c);
}

}  // namespace artgen::clothes

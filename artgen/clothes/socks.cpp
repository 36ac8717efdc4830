// Socks ("calcetines"): ankle, crew, knee and thigh-high socks and tights,
// striped, dotted, ribbed or fishnet, with frilled or laced tops, bows,
// garters and warmers; each pair drawn once and mirrored.

#include "clothes/socks.h"

#include <algorithm>
#include <cmath>

#include "clothes/kit/legwear.h"
#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;

// Bit flags, joined with | in a design's trims and tested one by one in drawDesign. The order of
// the tests there, not the bit order, decides which trim lies on top.
enum Trim : unsigned {
  kNone = 0, kCuff = 1u << 0, kFrill = 1u << 1, kLace = 1u << 2, kBow = 1u << 3, kToe = 1u << 4,
  kGarter = 1u << 5, kWarmer = 1u << 6, kRibs = 1u << 7, kAnkleBow = 1u << 8, kMotif = 1u << 9,
  kTabi = 1u << 10, kLaceUp = 1u << 11, kBands = 1u << 12, kPom = 1u << 13, kCatFace = 1u << 14,
};

// The sock's shape apart from its height.
enum class Cut {
  Fitted,
  Slouch,     // loose and bunched in soft rings
  Loose,      // Japanese loose socks: wide folds piling up towards the ankle
  Stirrup,    // open at heel and toe, held by a strap under the arch
  Footless,   // ends at the ankle (leggings, footless tights)
  Ripped,     // torn holes show the skin
  SideFrill,  // a ruffle runs down the outer side
};

// One row of the tables below. The rows fill the fields by position, so a new field belongs at the
// end with a default value. The kMotif flag asks for a motif and the motif field says which, so
// the two go together.
struct SockDesign {
  double topY;     // where the sock ends on the leg (tights: the waist)
  Print print;
  unsigned trims;
  Motif motif = Motif::None;
  Cut cut = Cut::Fitted;
};

// Heights are y coordinates, which grow downwards, so a longer sock has a smaller number: kThigh
// at 985 lies 303 above kAnkleTop at 1288. drawDesign takes a top above the hips to mean tights.
constexpr double kAnkleTop = 1288, kHalfCalf = 1258, kCrew = 1228, kMid = 1180, kBelowKnee = 1150,
                 kKnee = a::kSockKneeY, kAboveKnee = 1080, kOver = 1040, kThigh = 985, kHighThigh = 945,
                 kTights = a::kWaistY + 6;

// A loose sock's outline: `extra` wider than a fitted one, growing by `growth`
// towards the ankle, its sides rippling in rings `wave` deep.
void loosePath(cairo_t* cr, double topY, double extra, double growth, double wave) {
  const double ankle = a::kAnkleLeft.y;
  // Extra width at height y. t runs from 0 at the top to 1 at the ankle, and the floor of 1.0
  // prevents a division by zero. With extra 4, growth 30 and wave 7 the width goes from 4 to 34,
  // give or take 7.
  const auto more = [&](double y) {
    const double t = std::clamp((y - topY) / std::max(1.0, ankle - topY), 0.0, 1.0);
    return extra + growth * t + wave * std::sin((y - topY) / 22);
  };
  // The outline runs down the outer side, round the foot and back up the inner side, and the
  // points have to stay in that order.
  std::vector<Pt> p{corner(legCentreX(topY) - legHalfWidth(topY) - 4 - extra, topY)};
  for (double y = topY + 22; y < ankle - 10; y += 22) p.push_back({legCentreX(y) - legHalfWidth(y) - 4 - more(y), y});
  p.push_back({424 - extra * 0.5, ankle + 8});
  p.push_back({400, 1364});
  p.push_back({400, 1396});
  p.push_back({446, 1401});
  p.push_back({492, 1394});
  p.push_back({492, 1362});
  p.push_back({486, ankle + 8});
  // The inner side takes 0.6 of the extra width and stops 3 short of the centre line, so that a
  // wide sock doesn't run into its mirrored twin.
  for (double y = ankle - 22; y > topY + 10; y -= 22)
    p.push_back({std::min(kCx - 3, legCentreX(y) + legHalfWidth(y) + 3 + more(y) * 0.6), y});
  p.push_back(corner(std::min(kCx - 3, legCentreX(topY) + legHalfWidth(topY) + 3 + extra * 0.6), topY));
  smoothPath(cr, p);
}

// Horizontal hoops round the leg (stripes that run across).
void hoops(cairo_t* cr, const Shape& shape, Rgb c, double band, double gap) {
  s::Area area = extentsOf(cr, shape);
  s::stripes(cr, shape, area, c, band, gap, 90);
}

// Borrows the trouser outline, which holds both legs at once and ends at 1345. drawDesign adds the
// feet.
void tightsPath(cairo_t* cr, double ease) {
  TrouserCut cut{.topY = kTights, .hemY = 1345, .ease = ease};
  trouserPath(cr, cut);
}

// Paints the cloth first, then tears holes, then adds the trims, each over the last. Tights take
// their legs from one shared outline and only their feet from the mirrored sock path, while socks
// are painted wholly inside bothSides.
void drawDesign(cairo_t* cr, const SockDesign& d, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite;
  const bool tights = d.topY < a::kHipY;
  const double e = 4;
  const double legTop = tights ? a::kThighLeft.y : d.topY;
  // A path builder, not a path: cairo_fill and cairo_clip use up the current path, so each step
  // that needs the outline calls this again.
  const Shape leg = [&](cairo_t* k) {
    if (d.cut == Cut::Slouch) return loosePath(k, legTop, 6, 6, 5);
    if (d.cut == Cut::Loose) return loosePath(k, legTop, 4, 30, 7);
    sockPath(k, legTop, e);
  };
  const auto paintLeg = [&](const Shape& shape) {
    Fabric f = printed(m, d.print, s::withAlpha(sc, 0.95));
    // The ground is fully transparent here, so only the net is painted, in a darker main colour.
    if (d.print == Print::Fishnet) f = printed(s::withAlpha(m, 0.0), Print::Fishnet, s::darker(m, 0.05), 0.7);
    if (d.print == Print::Plaid) f = printed2(m, Print::Plaid, sc, s::darker(m, 0.2), 0.7);
    if (d.print == Print::Sakura) f = printed2(m, Print::Sakura, s::hex(0xffd0de), ac, 0.7);
    if (d.print == Print::Stripes) {
      // Classic striped socks: hoops across the leg.
      cairo_new_path(cr);
      shape(cr);
      s::setColor(cr, m);
      cairo_fill(cr);
      hoops(cr, shape, sc, 16, 18);
      s::celShade(cr, shape, s::withAlpha(s::darker(m, 0.32), 0.5), 12, 6);
      cairo_new_path(cr);
      shape(cr);
      s::setOutline(cr);
      cairo_stroke(cr);
      return;
    }
    f.scale = 0.7;
    if (d.print == Print::Fishnet) {
      // Fishnet shows the skin: only the net and the outline.
      paintPrint(cr, shape, f);
      cairo_new_path(cr);
      shape(cr);
      s::setOutline(cr, s::kThinLineWidth + 1);
      cairo_stroke(cr);
      return;
    }
    piece(cr, shape, f, 12);
  };

  if (tights) {
    const Shape both = [&](cairo_t* k) { tightsPath(k, 3); };
    cairo_save(cr);
    if (d.cut == Cut::Footless) {
      cairo_rectangle(cr, 0, 0, 1000, a::kAnkleLeft.y - 10);
      cairo_clip(cr);
    }
    paintLeg(both);
    cairo_restore(cr);
    if (d.trims & kCuff) flat(cr, [&](cairo_t* k) {
      const double h = torsoHalfWidth(kTights) + 4;
      smoothPath(k, {corner(kCx - h, kTights - 2), corner(kCx + h, kTights - 2), corner(kCx + h + 1, kTights + 18), corner(kCx - h - 1, kTights + 18)});
    }, s::darker(m, 0.08));
  }
  // What the cut leaves of the foot: a stirrup keeps a strap under the arch.
  const auto clipFoot = [&] {
    if (d.cut == Cut::Footless) {
      cairo_rectangle(cr, 300, 0, 300, a::kAnkleLeft.y + 6);
      cairo_clip(cr);
    } else if (d.cut == Cut::Stirrup) {
      // Two rectangles make one clip region: the leg down to 1346, and a strap from x 424 to 468
      // that goes on to 1396. The foot on either side of the strap stays bare.
      cairo_rectangle(cr, 300, 0, 300, 1346);
      cairo_rectangle(cr, 424, 1346, 44, 50);
      cairo_clip(cr);
    }
  };
  // The callback is written for the left leg alone, and a return in it ends only the current side.
  bothSides(cr, [&] {
    if (!tights) {
      cairo_save(cr);
      clipFoot();
      paintLeg(leg);
      cairo_restore(cr);
    } else if (d.cut == Cut::Footless) {
      // Footless tights end at the ankle.
    } else {
      // Tights run on over the feet: the foot part of a sock below the ankle.
      cairo_save(cr);
      // The legs are painted already, so the clip keeps just the part of the sock path from 12
      // above the ankle down.
      cairo_rectangle(cr, 300, a::kAnkleLeft.y - 12, 300, 200);
      cairo_clip(cr);
      paintLeg(leg);
      cairo_restore(cr);
    }
    const double top = tights ? a::kThighLeft.y : d.topY;
    // Ends of the sock's top edge, from which cuffs, frills and bows are placed: 6 beyond the leg
    // on the outside and 4.8 on the inside, but stopping 2 short of the centre line.
    const double x0 = legCentreX(top) - legHalfWidth(top) - e - 2;
    const double x1 = std::min(kCx - 2, legCentreX(top) + legHalfWidth(top) + e * 0.7 + 2);
    if (d.trims & kToe) {
      cairo_save(cr);
      cairo_new_path(cr);
      leg(cr);
      cairo_clip(cr);
      cairo_new_path(cr);
      s::ellipse(cr, kFootX, 1400, 60, 30);
      s::setColor(cr, sc);
      cairo_fill(cr);
      cairo_restore(cr);
      // The toe ellipse covered the inner half of the outline, so it is stroked again. This waits
      // for the restore, because the clip would cut off the outer half.
      cairo_new_path(cr);
      leg(cr);
      s::setOutline(cr);
      cairo_stroke(cr);
    }
    if (d.trims & kTabi) {
      cairo_new_path(cr);
      cairo_move_to(cr, 424, 1372);
      cairo_line_to(cr, 426, 1400);
      s::setOutline(cr, s::kThinLineWidth);
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 482, 1340 - i * 16, 4, 0, 2 * M_PI);
        s::fillAndOutline(cr, it.metal, 2.5);
      }
    }
    if (d.cut == Cut::Ripped) {
      // Torn holes: the skin shows through, ringed by the torn edge.
      const double span = std::max(60.0, a::kAnkleLeft.y - 40 - legTop);
      for (int i = 0; i < 3; ++i) {
        const double y = legTop + 50 + span * (0.15 + 0.3 * i), x = legCentreX(y) + (i % 2 ? 10 : -8);
        const double rx = 15 + 4 * (i % 2), ry = 10 + 3 * ((i + 1) % 2);
        cairo_save(cr);
        cairo_new_path(cr);
        s::ellipse(cr, x, y, rx, ry);
        // CLEAR erases whatever lies under the ellipse, so this has to come before the trims. The
        // restore brings the normal operator back for the torn edge.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        s::ellipse(cr, x, y, rx, ry);
        s::setOutline(cr, s::kThinLineWidth);
        cairo_stroke(cr);
      }
    }
    if (d.cut == Cut::SideFrill) {
      // A ruffle down the outer side, scallop under scallop.
      for (double y = legTop + 12; y < a::kAnkleLeft.y - 8; y += 22) {
        const double x = legCentreX(y) - legHalfWidth(y) - e - 4;
        cairo_new_path(cr);
        // The arc goes from 0.5 to 1.5 pi through the left, which is the outer side. At radius 13
        // and 22 apart, each scallop covers the last 4 of the one above.
        cairo_arc(cr, x, y, 13, M_PI * 0.5, M_PI * 1.5);
        cairo_close_path(cr);
        s::fillAndOutline(cr, w, s::kThinLineWidth);
      }
    }
    if (d.cut == Cut::Footless) {
      // These are the heights at which the cloth was clipped, so the frill sits at the cut edge,
      // which has no outline of its own. Change them together with the clips above.
      const double y = a::kAnkleLeft.y + (tights ? -10 : 6);
      hemFrill(cr, legCentreX(y) - legHalfWidth(y) - e - 4, std::min(kCx - 3, legCentreX(y) + legHalfWidth(y) + e + 2),
               y + 10, 16, tights ? sc : w);
    }
    if (d.cut == Cut::Slouch || d.cut == Cut::Loose) {
      // The rings of a bunched sock.
      for (double y = legTop + 40; y < a::kAnkleLeft.y - 6; y += d.cut == Cut::Loose ? 30 : 44) {
        const double x0 = legCentreX(y) - legHalfWidth(y) - 6, x1 = legCentreX(y) + legHalfWidth(y) + 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, lerp(x0, x1, 0.3), y + 8, lerp(x0, x1, 0.7), y + 8, x1, y - 2);
        crease(cr, m, 3.5);
      }
    }
    // The remaining trims are placed from a sock's top edge, and the tights' waistband is already
    // drawn. Apart from kCuff, kToe and kTabi, a trim flag therefore has no effect on tights.
    if (tights) return;
    if (d.trims & kRibs) {
      for (double x = x0 + 10; x < x1 - 6; x += 10) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, top + 6);
        cairo_line_to(cr, x, top + 40);
        crease(cr, m, 2.5);
      }
    }
    if (d.trims & kBands) {
      for (int i = 0; i < 2; ++i) {
        const double y = top + 30 + i * 22;
        cairo_new_path(cr);
        cairo_move_to(cr, legCentreX(y) - legHalfWidth(y) - e, y);
        cairo_line_to(cr, std::min(kCx - 2, legCentreX(y) + legHalfWidth(y) + e), y);
        s::detailLine(cr, sc, 9);
      }
    }
    if (d.trims & kCuff) {
      flat(cr, [&](cairo_t* k) {
        smoothPath(k, {corner(x0, top - 2), {lerp(x0, x1, 0.5), top + 2}, corner(x1, top - 2), corner(x1 - 1, top + 22),
                       {lerp(x0, x1, 0.5), top + 26}, corner(x0 + 1, top + 22)});
      }, (d.trims & kRibs) ? m : sc);
    }
    if (d.trims & kWarmer) {
      // A slouchy leg warmer bunched over the sock from mid-calf to the ankle.
      const double y0 = 1150, y1 = 1320;
      piece(cr, [&](cairo_t* k) {
        std::vector<Pt> p;
        // Down the outer side, then up the inner one. From 1150 to 1320 is five steps of 34, so
        // both loops reach both ends; a new range should stay a multiple of the step. The
        // different sine divisors keep the two sides from folding alike.
        for (double y = y0; y <= y1; y += 34) p.push_back({legCentreX(y) - legHalfWidth(y) - 16 - 6 * std::sin(y / 12), y});
        for (double y = y1; y >= y0; y -= 34) p.push_back({std::min(kCx + 4, legCentreX(y) + legHalfWidth(y) + 12 + 5 * std::sin(y / 10)), y});
        smoothPath(k, p);
      }, printed(sc, Print::Pinstripes, s::darker(sc, 0.12)), 10);
    }
    if (d.trims & kFrill) hemFrill(cr, x0 - 6, x1 + 4, top + 12, 20, w);
    if (d.trims & kLace) s::lace(cr, x0 - 2, x1 + 2, top - 6, 18, (d.print == Print::Fishnet) ? s::hex(0x2d2a2e) : w);
    if (d.trims & kGarter) {
      cairo_new_path(cr);
      cairo_move_to(cr, legCentreX(top) - 14, top + 4);
      // The strap rises from the sock's top to 30 below the hip line, and the stud goes on last to
      // cover its lower end.
      cairo_line_to(cr, legCentreX(top) - 18, a::kHipY + 30);
      s::cord(cr, (d.print == Print::Fishnet) ? s::hex(0x2d2a2e) : ac, 5, 11);
      stud(cr, legCentreX(top) - 14, top + 8, 6, it.metal);
    }
    if (d.trims & kBow) s::bow(cr, x0 + (x1 - x0) * 0.4, top + 10, 46, ac);
    if (d.trims & kPom) {
      for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x0 + 6 + i * 14, top + 26 + i * 10, 12, 0, 2 * M_PI);
        s::fillAndOutline(cr, ac, s::kThinLineWidth);
      }
    }
    if (d.trims & kAnkleBow) s::bow(cr, 452, a::kAnkleLeft.y - 6, 40, ac);
    if (d.trims & kLaceUp) {
      for (double y = top + 40; y < a::kAnkleLeft.y - 20; y += 46) {
        // Each pass draws one cross 46 high. Every end is measured at its own height, so the laces
        // follow the leg as its width changes. The last cross can end almost 26 below the ankle.
        const double l = legCentreX(y) - legHalfWidth(y) + 2, r = legCentreX(y + 46) + legHalfWidth(y + 46) - 4;
        cairo_new_path(cr);
        cairo_move_to(cr, l, y);
        cairo_line_to(cr, r, y + 46);
        cairo_move_to(cr, std::min(kCx - 2, legCentreX(y) + legHalfWidth(y)), y);
        cairo_line_to(cr, legCentreX(y + 46) - legHalfWidth(y + 46) + 2, y + 46);
        s::detailLine(cr, ac, 6);
      }
    }
    if (d.trims & kCatFace) {
      // The face has a fixed height, with ear tips at 1216, so it needs a sock that starts well
      // above that. kMid, at 1180, leaves room for a cuff too.
      const double cx = legCentreX(1240), cy = 1240;
      cairo_new_path(cr);
      s::ellipse(cr, cx, cy, 20, 15);
      cairo_move_to(cr, cx - 19, cy - 6);
      cairo_line_to(cr, cx - 16, cy - 24);
      cairo_line_to(cr, cx - 6, cy - 13);
      cairo_close_path(cr);
      cairo_move_to(cr, cx + 19, cy - 6);
      cairo_line_to(cr, cx + 16, cy - 24);
      cairo_line_to(cr, cx + 6, cy - 13);
      cairo_close_path(cr);
      s::fillAndOutline(cr, sc, s::kThinLineWidth);
      for (double dx : {-7.0, 7.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + dx, cy - 1, 2.6, 0, 2 * M_PI);
        s::setColor(cr, s::kOutline);
        cairo_fill(cr);
      }
    }
    if (d.trims & kMotif) motif(cr, d.motif, legCentreX(top + 90), top + 90, 30, ac, w);
  });
}

// Chosen by it.index, so a row's place decides which item wears it, and inserting a row moves the
// later ones on to other items.
const SockDesign kEveryday[] = {
    {kAnkleTop, Print::Plain, kFrill},
    {kKnee, Print::Stripes, kCuff},
    {kCrew, Print::Plain, kCuff | kRibs},
    {kThigh, Print::Plain, kBow | kCuff},
    {kMid, Print::Dots, kCuff, Motif::None, Cut::Slouch},
    {kTights, Print::Plain, kCuff},
    {kAnkleTop, Print::Plain, kLace | kAnkleBow},
    {kOver, Print::Stripes, kNone},
    {kBelowKnee, Print::Plain, kBands | kRibs},
    {kHalfCalf, Print::Hearts, kCuff | kToe},
    {kHighThigh, Print::Plain, kLace},
    {kTights, Print::Dots, kNone, Motif::None, Cut::Footless},
    {kKnee, Print::Plain, kBow, Motif::None, Cut::SideFrill},
    {kAnkleTop, Print::Stripes, kNone, Motif::None, Cut::Slouch},
    {kMid, Print::Plain, kCatFace | kCuff},
    {kAboveKnee, Print::Plain, kBands},
    {kCrew, Print::Stars, kCuff, Motif::None, Cut::Loose},
    {kKnee, Print::Checks, kCuff, Motif::None, Cut::Stirrup},
    {kTights, Print::Fishnet, kNone},
    {kAnkleTop, Print::Plain, kPom},
    {kThigh, Print::Stripes, kBow, Motif::None, Cut::Footless},
    {kBelowKnee, Print::Plain, kLaceUp | kCuff},
    {kMid, Print::Plain, kWarmer},
    {kCrew, Print::Plain, kToe | kMotif, Motif::Heart, Cut::Slouch},
    {kTights, Print::Hearts, kNone, Motif::None, Cut::SideFrill},
    {kOver, Print::Dots, kFrill, Motif::None, Cut::Slouch},
    {kHalfCalf, Print::Flowers, kFrill},
    {kKnee, Print::Plain, kCuff | kBow},  // the example character's knee socks
};

const SockDesign kGoth[] = {
    {kThigh, Print::Plain, kLace | kGarter | kBow},
    {kKnee, Print::Stripes, kLace, Motif::None, Cut::Ripped},
    {kTights, Print::Fishnet, kNone},
    {kOver, Print::Bats, kCuff, Motif::None, Cut::SideFrill},
    {kAnkleTop, Print::Crosses, kFrill | kAnkleBow},
};

const SockDesign kAsian[] = {
    {kCrew, Print::Plain, kTabi | kCuff},
    {kKnee, Print::Sakura, kCuff, Motif::None, Cut::Loose},
    {kAnkleTop, Print::Plain, kTabi | kFrill},
    {kOver, Print::Plain, kLaceUp | kCuff},
    {kMid, Print::Waves, kTabi | kCuff, Motif::None, Cut::Slouch},
    {kThigh, Print::Sakura, kLace | kBow},
    {kHalfCalf, Print::Plain, kTabi | kMotif, Motif::Sakura},
    {kBelowKnee, Print::Plain, kBands | kBow, Motif::None, Cut::Stirrup},
    {kTights, Print::Sakura, kNone, Motif::None, Cut::Footless},
    {kMid, Print::Flowers, kWarmer | kTabi},
};

const SockDesign kRock[] = {
    {kThigh, Print::Fishnet, kGarter | kLace},
    {kKnee, Print::Stripes, kCuff | kMotif, Motif::Skull, Cut::Ripped},
    {kMid, Print::Plain, kWarmer},
    {kTights, Print::Plain, kCuff, Motif::None, Cut::Ripped},
    {kAboveKnee, Print::Lightning, kBands, Motif::None, Cut::Stirrup},
};

}  // namespace

// Themes with no case here, such as Cyberpunk and Princess, share the everyday table and go by
// index instead of variant.
void drawSocks(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: drawDesign(cr, pick(kGoth, it.variant), it); break;
    case Theme::Asian: drawDesign(cr, pick(kAsian, it.variant), it); break;
    case Theme::RockStar: drawDesign(cr, pick(kRock, it.variant), it); break;
    default: drawDesign(cr, pick(kEveryday, it.index), it); break;
  }
}

CategoryArt socksArt() {
  return {"calcetines", 28, {240, 780, 520, 620}, oneDrawing(drawSocks)};
}

}  // namespace artgen::clothes

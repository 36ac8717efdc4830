// Trousers and shorts ("pantalones"): hot pants to full-length, skinny to wide
// and bloomers, from the shared legwear builder, finished with pockets, cuffs,
// side stripes, rips, bibs and the trims of each world.

#include "clothes/trousers.h"

#include "clothes/kit/legwear.h"
#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
// Draws trousers and shorts from tables of designs instead of one function per garment.
// drawTrousersItem picks a table by theme and a row by variant or index, and drawDesign turns that
// row and the item's colours into a TrouserCut, a fabric and a fixed sequence of trims. A row asks
// for trims by setting bits, but the order of painting is decided in drawDesign alone. Nearly all
// positions are worked out from the cut's topY and hemY, so one trim can serve hot pants and
// full-length trousers alike.
constexpr double kCx = a::kCenterX;

// Each trim is one bit, so a row can join any set of them with | and drawDesign can test each with
// &. A new trim needs an unused bit and a step in drawDesign; the order of the bits has no effect
// on what lies on top.
enum Trim : unsigned {
  kNone = 0,
  kBand = 1u << 0,
  kBelt = 1u << 1,
  kPockets = 1u << 2,
  kCuffs = 1u << 3,
  kBows = 1u << 4,
  kLaceHem = 1u << 5,
  kSuspenders = 1u << 6,
  kBib = 1u << 7,
  kSideStripe = 1u << 8,
  kRips = 1u << 9,
  kStuds = 1u << 10,
  kChain = 1u << 11,
  kCargo = 1u << 12,
  kDrawstring = 1u << 13,
  kNeon = 1u << 14,
  kPleats = 1u << 15,
  kPatch = 1u << 16,
  kFrillHem = 1u << 17,
  kFly = 1u << 18,
  kObi = 1u << 19,
  kKneePads = 1u << 20,
  kStrapsLeg = 1u << 21,
  kPaperbag = 1u << 22,
  kKneeHoles = 1u << 23,
  kSlits = 1u << 24,
};

// The tables fill this by position, so the order of the fields is fixed by them: swapping two of
// the four leading doubles would still compile and quietly reshape the garments. A row that sets
// rise has to state a motif first, which is why Motif::None appears in front of many rise values.
struct PantsDesign {
  double hemY;
  double ease;
  double flare;
  double puff;
  Print print;
  unsigned trims;
  // Shared by the bib's pocket and the leg patch. A row with both trims would show the same motif
  // twice.
  Motif motif = Motif::None;
  double rise = 0;  // the waistband's height against the natural waist: - high-waisted, + low-rise
};

// Heights of the hem on the canvas, not leg lengths: y grows downwards, so a larger number is a
// longer leg. Rows may also use values in between, such as kShorts + 40 = 1055.
constexpr double kHot = 965, kShorts = 1015, kBermuda = 1090, kCapri = 1210, kAnkle = 1318, kFull = 1345;

// Traces the outer edge of the leg in steps of 40, a little inside it, so the stripe bends with
// flare and puff. The last point lies at least 10 but less than 50 units above the hem. If the leg
// is too short for the first step at topY + 80, the path has no segment and no stripe appears.
void sideStripe(cairo_t* cr, const TrouserCut& cut, Rgb c, bool glow) {
  bothSides(cr, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, trouserOuterX(cut, cut.topY + 30) + 10, cut.topY + 30);
    for (double y = cut.topY + 80; y <= cut.hemY - 10; y += 40) cairo_line_to(cr, trouserOuterX(cut, y) + 12, y);
    if (glow) {
      neon(cr, c, 6);
    } else {
      s::detailLine(cr, c, 12);
    }
  });
}

// Paints from the inside out: bib and paper-bag ruffle, then the trousers, then openings, leg
// trims, hem trims, and finally what sits at the waist. Moving a step changes what covers what.
// Combinations are not checked, so a row with two waist trims simply gets one over the other.
void drawDesign(cairo_t* cr, const PantsDesign& d, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite;
  TrouserCut cut{.topY = a::kWaistY + 8, .hemY = d.hemY, .ease = d.ease, .flare = d.flare, .puff = d.puff};
  // An obi starts 18 units higher than the usual waist. The rise is added afterwards, so it shifts
  // both kinds: with a rise of -30 the top is at kWaistY - 40 with an obi and at kWaistY - 22
  // without.
  if (d.trims & kObi) cut.topY = a::kWaistY - 10;
  cut.topY += d.rise;
  // The general fabric is set first, and the tests below replace it or its inks for prints that
  // need other colours. Prints not named there keep the slightly transparent white ink.
  Fabric f = printed(m, d.print, s::withAlpha(w, 0.85));
  if (d.print == Print::Plaid) f = printed2(m, Print::Plaid, sc, s::darker(m, 0.25));
  if (d.print == Print::Denim) f.ink = s::kWhite;
  if (d.print == Print::Circuit) f = printed2(m, Print::Circuit, it.glow, it.accent, 0.9);
  if (d.print == Print::Sakura) f = printed2(m, Print::Sakura, s::hex(0xffd0de), ac);
  if (d.print == Print::Bats || d.print == Print::Crosses || d.print == Print::Stars || d.print == Print::Hearts) {
    f.ink = it.rich() ? it.glow : w;
    f.ink2 = ac;
  }
  if (d.trims & kBib) {
    // Overalls: the bib sits over the tummy, held by two straps.
    flat(cr, [&](cairo_t* k) {
      // The lower edge reaches 20 units below the waist, where the trousers painted later cover it
      // and hide the join. The top stays at 700 whatever the rise, and the straps further down
      // rely on that height.
      smoothPath(k, {corner(kCx - 62, 700), corner(kCx + 62, 700), corner(kCx + 70, cut.topY + 20), corner(kCx - 70, cut.topY + 20)});
    }, m);
    pocket(cr, kCx, 740, 50, 36, s::darker(m, 0.06), d.motif, ac);
  }
  if (d.trims & kPaperbag) {
    // A paper-bag waist: the cloth gathered by the band stands up above it in a ruffle.
    const double half = torsoHalfWidth(cut.topY) + cut.ease * 0.6 + 6;
    piece(
        cr,
        [&](cairo_t* k) {
          std::vector<Pt> p{corner(kCx - half - 4, cut.topY + 10)};
          // Seven points across the waist alternate between 34 and 22 units above it, even ones
          // high and odd ones low, which makes the ruffle wavy. Its base lies 10 units below the
          // waist, so the trousers cover it.
          for (int i = 0; i <= 6; ++i)
            p.push_back({lerp(kCx - half - 10, kCx + half + 10, i / 6.0), cut.topY - 34 + (i % 2) * 12});
          p.push_back(corner(kCx + half + 4, cut.topY + 10));
          smoothPath(k, p);
        },
        f, 10);
  }
  drawTrousers(cr, cut, f);
  if (d.trims & (kKneeHoles | kSlits)) {
    // Torn knees and side slits open the cloth to the legs beneath; their
    // edges are outlined where they cross the cloth.
    const auto openings = [&] {
      cairo_new_path(cr);
      if (d.trims & kKneeHoles) {
        const double y = a::kKneeLeft.y - 6;
        s::ellipse(cr, legCentreX(y) - 2, y, 26, 18);
      }
      if (d.trims & kSlits) {
        const double y = cut.hemY, x = trouserOuterX(cut, y);
        cairo_move_to(cr, x - 30, y + 30);
        cairo_line_to(cr, x + 10, y - 110);
        cairo_line_to(cr, x + 40, y + 30);
        cairo_close_path(cr);
      }
    };
    // CLEAR erases whatever is already painted inside the shapes, so this must follow the trousers
    // and precede the remaining trims, or they would get holes too. Filling uses up the path,
    // hence the second call to openings for the outline. The save and restore pairs keep the
    // operator and the clip from leaking into later steps.
    bothSides(cr, [&] {
      cairo_save(cr);
      openings();
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_save(cr);
      trouserPath(cr, cut);
      cairo_clip(cr);
      openings();
      s::setOutline(cr, s::kThinLineWidth + 1);
      cairo_stroke(cr);
      cairo_restore(cr);
    });
  }
  if (d.trims & kPleats) {
    // Creases spread towards the hem: the outer pair goes from 48 units off centre at the top to
    // 126 at the bottom, the inner pair from 24 to 63.
    for (double dx : {-60.0, -30.0, 30.0, 60.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + dx * 0.8, cut.topY + 20);
      cairo_line_to(cr, kCx + dx * 2.1, cut.hemY - 10);
      crease(cr, m, 3.5);
    }
  }
  if (d.trims & kSideStripe) sideStripe(cr, cut, sc, false);
  if (d.trims & kNeon) sideStripe(cr, cut, it.glow, true);
  if (d.trims & kRips) {
    bothSides(cr, [&] {
      // Placed just above the knee, or 40 units above the hem if that is higher, so the rip stays
      // on the cloth of short legs. Unlike the knee holes, it is painted in skin colour and
      // nothing is erased.
      const double y = std::min(cut.hemY - 40, a::kKneeLeft.y - 20);
      const double x = legCentreX(y) - 4;
      cairo_new_path(cr);
      s::ellipse(cr, x, y, 20, 9);
      s::setColor(cr, s::kSkin);
      cairo_fill_preserve(cr);
      s::setOutline(cr, s::kThinLineWidth);
      cairo_stroke(cr);
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 18, y + i * 6);
        cairo_line_to(cr, x + 18, y + i * 6);
        s::detailLine(cr, s::withAlpha(w, 0.9), 3);
      }
    });
  }
  if (d.trims & kKneePads) {
    bothSides(cr, [&] {
      const double y = a::kKneeLeft.y;
      flat(cr, [&](cairo_t* k) { s::roundedRect(k, legCentreX(y) - 30, y - 30, 60, 56, 16); }, s::hex(0x1b1b2a));
      cairo_new_path(cr);
      cairo_move_to(cr, legCentreX(y) - 18, y);
      cairo_line_to(cr, legCentreX(y) + 18, y);
      neon(cr, it.glow, 4);
    });
  }
  if (d.trims & kCargo) {
    bothSides(cr, [&] {
      // At most 1040, and otherwise 80 above the hem: bermudas ending at 1090 get the pocket at
      // 1010, ankle-length legs at 1040.
      const double y = std::min(cut.hemY - 80, 1040.0);
      pocket(cr, trouserOuterX(cut, y) + 34, y, 40, 50, s::darker(m, 0.08));
    });
  }
  if (d.trims & kStrapsLeg) {
    bothSides(cr, [&] {
      for (double y : {1010.0, 1070.0}) {
        // Skips a strap that would fall within 20 units of the hem or below it. Bermudas at 1090
        // just keep the strap at 1070, while shorts at 1015 would lose both.
        if (y > cut.hemY - 20) continue;
        const double x0 = trouserOuterX(cut, y) + 2, x1 = trouserInnerX(cut, y) - 2;
        flat(cr, [&](cairo_t* k) { s::roundedRect(k, x0, y - 8, x1 - x0, 16, 4); }, s::hex(0x1b1b2a));
        stud(cr, lerp(x0, x1, 0.3), y, 6, it.metal);
      }
    });
  }
  // Drawn outside bothSides, so one leg only. The height is 60 above the hem but no lower than
  // 1150, which is what full length gets instead of 1285.
  if (d.trims & kPatch) motif(cr, d.motif, legCentreX(cut.hemY - 60) + 4, std::min(cut.hemY - 60, 1150.0), 40, ac, w);
  if (d.trims & kPockets) {
    bothSides(cr, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 52, cut.topY + 16);
      cairo_curve_to(cr, kCx - 56, cut.topY + 50, kCx - 80, cut.topY + 64, kCx - torsoHalfWidth(cut.topY + 60) - 8, cut.topY + 66);
      crease(cr, m, 4.5);
    });
  }
  if (d.trims & kFly) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + 16, cut.topY + 24);
    cairo_curve_to(cr, kCx + 18, cut.topY + 80, kCx + 12, cut.topY + 100, kCx, cut.topY + 110);
    crease(cr, m, 4);
  }
  if (d.trims & kCuffs) drawTrouserCuffs(cr, cut, 24, (d.print == Print::Denim) ? s::lighter(m, 0.25) : sc);
  if (d.trims & kLaceHem) bothSides(cr, [&] { hemLace(cr, trouserOuterX(cut, cut.hemY), trouserInnerX(cut, cut.hemY), cut.hemY + 10, w); });
  if (d.trims & kFrillHem) bothSides(cr, [&] { hemFrill(cr, trouserOuterX(cut, cut.hemY) - 4, trouserInnerX(cut, cut.hemY) + 2, cut.hemY + 10, 20, sc); });
  if (d.trims & kBows) bothSides(cr, [&] { s::bow(cr, trouserOuterX(cut, cut.hemY) + 14, cut.hemY - 8, 44, ac); });
  // Half the waistband's width, shared by the band, obi, belt, studs and chain so that they line
  // up. The paper-bag ruffle repeats the same formula with 6 units added.
  const double bandHalf = torsoHalfWidth(cut.topY) + cut.ease * 0.6;
  if (d.trims & kBand) {
    flat(cr, [&](cairo_t* k) {
      smoothPath(k, {corner(kCx - bandHalf, cut.topY - 2), {kCx, cut.topY + 2}, corner(kCx + bandHalf, cut.topY - 2),
                     corner(kCx + bandHalf + 2, cut.topY + 24), {kCx, cut.topY + 28}, corner(kCx - bandHalf - 2, cut.topY + 24)});
    }, (d.print == Print::Denim) ? m : sc);
  }
  if (d.trims & kObi) sash(cr, cut.topY + 20, bandHalf + 6, 44, sc, ac);
  if (d.trims & kDrawstring) {
    for (double dx : {-14.0, 14.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + dx * 0.5, cut.topY + 14);
      cairo_curve_to(cr, kCx + dx, cut.topY + 40, kCx + dx * 1.6, cut.topY + 60, kCx + dx * 1.4, cut.topY + 80);
      s::detailLine(cr, w, 5);
    }
  }
  if (d.trims & kBelt) belt(cr, cut.topY + 12, bandHalf + 2, 22, s::darker(it.dark, 0.1), it.metal);
  if (d.trims & kStuds) studRow(cr, kCx - bandHalf + 14, cut.topY + 12, kCx + bandHalf - 14, cut.topY + 12, 7, 6, it.metal);
  if (d.trims & kChain) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 60, cut.topY + 24);
    cairo_curve_to(cr, kCx - 80, cut.topY + 110, kCx - 120, cut.topY + 120, kCx - bandHalf, cut.topY + 40);
    // The dashes, 12 drawn and 6 skipped, make the line read as links. Without the restore, later
    // strokes such as the straps would be dashed as well.
    cairo_save(cr);
    const double dash[] = {12, 6};
    cairo_set_dash(cr, dash, 2, 0);
    s::detailLine(cr, it.metal, 7);
    cairo_restore(cr);
  }
  if (d.trims & (kSuspenders | kBib)) {
    bothSides(cr, [&] {
      // Overall straps start 6 units below the bib's top at 700 and take the main colour to match
      // it; suspenders start at the waist in the second colour. A row with both bits gets the bib
      // version.
      const double bottom = (d.trims & kBib) ? 706 : cut.topY + 6;
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 50, bottom);
      cairo_line_to(cr, kCx - 56, a::kShoulderY + 4);
      s::cord(cr, (d.trims & kBib) ? m : sc, 8, 15);
      button(cr, kCx - 50, bottom + 6, 8, ac);
    });
  }
}

// Eighteen rows, chosen by index, the same number as trousersArt gives. Add or remove rows in both
// places.
const PantsDesign kEveryday[] = {
    {kFull, 8, 0, 0, Print::Denim, kBand | kPockets | kFly | kCuffs},
    {kShorts, 10, 8, 0, Print::Plain, kBand | kBows},
    {kAnkle, 10, 0, 16, Print::Plain, kBand | kSideStripe | kDrawstring | kCuffs},
    {kHot, 8, 4, 0, Print::Denim, kBand | kPockets | kFly, Motif::None, 40},
    {kFull, 14, 46, 0, Print::Plain, kBand | kBelt},
    {kCapri, 8, 0, 0, Print::Stripes, kBand | kCuffs},
    {kShorts, 16, 0, 26, Print::Plain, kLaceHem | kBand},
    {kFull, 2, 0, 0, Print::Plaid, kBand | kSuspenders, Motif::None, -50},
    {kBermuda, 12, 4, 0, Print::Plain, kBand | kCargo},
    {1250, 30, 40, 0, Print::Dots, kBand | kDrawstring},
    {kShorts, 8, 6, 0, Print::Denim, kBib | kPockets, Motif::Heart},
    {kFull, 2, 0, 0, Print::Plain, kBand | kKneeHoles | kPockets},
    {kHot, 10, 6, 0, Print::Hearts, kBand | kFrillHem | kPaperbag, Motif::None, -30},
    {kFull, 30, 74, 0, Print::Flowers, kBand, Motif::None, -30},
    {1160, 22, 26, 0, Print::Checks, kBand | kBows},
    {kAnkle - 30, 12, 0, 0, Print::Plain, kBand | kPatch | kSlits, Motif::Star},
    {1040, 12, 2, 0, Print::Plaid, kBelt | kPaperbag, Motif::None, -40},
    {kFull, 10, 0, 0, Print::Denim, kBib | kCuffs, Motif::Strawberry},
};

const PantsDesign kGoth[] = {
    {kFull, 10, 40, 0, Print::Pinstripes, kBand | kChain | kLaceHem},
    {kShorts, 16, 0, 28, Print::Plain, kLaceHem | kBows | kBand},
    {kFull, 2, 0, 0, Print::Plaid, kBelt | kStrapsLeg | kChain | kKneeHoles},
    {kHot, 8, 6, 0, Print::Bats, kBand | kStuds, Motif::None, 30},
    {kAnkle, 8, 0, 0, Print::Stripes, kBand | kSuspenders | kBows, Motif::None, -50},
    {kShorts, 10, 8, 0, Print::Crosses, kBand | kFrillHem | kPaperbag},
    {kFull, 24, 20, 30, Print::Plain, kBelt | kPatch | kLaceHem, Motif::Bat},
    {kCapri, 8, 0, 0, Print::Checks, kBand | kChain | kSlits},
    {kShorts - 40, 8, 4, 0, Print::Plain, kBib | kLaceHem, Motif::Bat},
    {kFull, 8, 0, 0, Print::Stars, kBelt | kRips, Motif::None, -40},
};

// Nine of the ten rows wear the obi, which also raises their waist; the capri with slits has an
// ordinary band.
const PantsDesign kAsian[] = {
    {kFull, 24, 70, 0, Print::Plain, kObi | kPleats},
    {kAnkle, 16, 0, 30, Print::Sakura, kObi | kCuffs},
    {kFull, 36, 40, 0, Print::Waves, kObi | kPleats, Motif::None, -30},
    {kCapri, 10, 0, 0, Print::Flowers, kBand | kCuffs | kSlits},
    {kShorts, 14, 6, 0, Print::Sakura, kObi},
    {1180, 30, 60, 0, Print::Stripes, kObi | kPleats},
    {kAnkle, 2, 0, 0, Print::Plain, kObi | kPatch, Motif::Sakura},
    {kShorts + 40, 18, 0, 30, Print::Waves, kObi | kLaceHem},
    {kFull, 14, 20, 44, Print::Sakura, kObi},
    {kCapri, 18, 0, 34, Print::Plain, kObi | kCuffs | kPatch, Motif::Gem},
};

// Rows with kNeon get the glowing side line, which follows the leg's outline, so the flared pair
// has a curved one.
const PantsDesign kCyber[] = {
    {kFull, 6, 0, 0, Print::Plain, kBelt | kNeon | kKneePads},
    {kAnkle, 12, 0, 18, Print::Plain, kBand | kCargo | kStrapsLeg | kCuffs},
    {kShorts, 8, 4, 0, Print::Circuit, kBelt | kNeon, Motif::None, 30},
    {kFull, 0, 0, 0, Print::Fishnet, kBelt | kStrapsLeg | kNeon, Motif::None, -40},
    {kHot, 8, 4, 0, Print::Plain, kBelt | kStuds | kNeon | kPaperbag},
    {kFull, 14, 28, 0, Print::Pinstripes, kBand | kNeon | kSlits},
    {kCapri, 8, 0, 0, Print::Circuit, kBand | kKneePads},
    {kAnkle, 24, 10, 0, Print::Plain, kBand | kDrawstring | kCargo | kNeon},
    {kBermuda, 10, 0, 0, Print::Checks, kBelt | kStrapsLeg},
    {kFull, 4, 0, 0, Print::Plain, kBelt | kSideStripe | kKneeHoles, Motif::None, 40},
};

const PantsDesign kPrincess[] = {
    {kShorts, 16, 0, 30, Print::Plain, kLaceHem | kBows | kBand},
    {kFull, 12, 44, 0, Print::Stars, kBand | kFrillHem, Motif::None, -40},
    {kCapri, 8, 0, 0, Print::Hearts, kBand | kBows | kPaperbag},
    {kHot, 10, 6, 0, Print::Plain, kBand | kLaceHem | kPatch, Motif::Crown},
    {kFull, 2, 0, 0, Print::Stripes, kBand | kSuspenders | kBows},
    {kBermuda, 12, 10, 0, Print::Dots, kBib | kFrillHem, Motif::Heart},
    {kAnkle, 18, 0, 32, Print::Flowers, kBand | kLaceHem},
    {kFull, 10, 26, 0, Print::Plain, kBelt | kPatch | kSlits, Motif::Gem},
    {1060, 10, 6, 0, Print::Plaid, kBand | kBows | kLaceHem, Motif::None, -40},
    {kFull, 30, 80, 0, Print::Hearts, kBand | kFrillHem},
};

}  // namespace

// Themes without a case here fall to the everyday table, and there the row comes from index, not
// variant.
void drawTrousersItem(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: drawDesign(cr, pick(kGoth, it.variant), it); break;
    case Theme::Asian: drawDesign(cr, pick(kAsian, it.variant), it); break;
    case Theme::Cyberpunk: drawDesign(cr, pick(kCyber, it.variant), it); break;
    case Theme::Princess: drawDesign(cr, pick(kPrincess, it.variant), it); break;
    default: drawDesign(cr, pick(kEveryday, it.index), it); break;
  }
}

CategoryArt trousersArt() {
  return {"pantalones", 18, {220, 760, 560, 640}, oneDrawing(drawTrousersItem)};
}

}  // namespace artgen::clothes

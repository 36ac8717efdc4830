// Sweaters ("sueter"): the body part is the sheet's first picture; a garment
// with sleeves adds them as the second picture, drawn to lie under the body
// part, with cuffs that end just above the hands. Vests are one picture.

#include "clothes/sweaters.h"

#include <cmath>

#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;

// Bit flags joined in a design's trims. bodyPart draws them, and kNeon, kStuds and kLace add
// something to the sleeves as well. kMotif also needs the motif field set, since the flag only
// asks for the drawing.
enum Trim : unsigned {
  kNone = 0, kRibbed = 1u << 0, kHood = 1u << 1, kPockets = 1u << 2, kKangaroo = 1u << 3, kButtons = 1u << 4,
  kZip = 1u << 5, kCollar = 1u << 6, kFur = 1u << 7, kCable = 1u << 8, kMotif = 1u << 9, kStuds = 1u << 10,
  kNeon = 1u << 11, kPatches = 1u << 12, kBelt = 1u << 13, kFrogs = 1u << 14, kSash = 1u << 15,
  kLace = 1u << 16, kBow = 1u << 17, kTwinkles = 1u << 18, kEpaulettes = 1u << 19, kCape = 1u << 20,
  kTurtle = 1u << 21, kStripesHem = 1u << 22, kSailor = 1u << 23, kChains = 1u << 24, kCrossCollar = 1u << 25,
};

// Table rows fill these fields by position, so a row that sets ease or flare must spell out the
// motif first, even when it is None.
struct SweaterDesign {
  Neck neck;
  Sleeve sleeve;    // None: a vest (one picture)
  double hemY;
  bool open;        // a cardigan or jacket, open down the front
  Print print;
  unsigned trims;
  Motif motif = Motif::None;
  double ease = 16;  // looseness: fitted knits to oversized hoodies
  double flare = 6;  // extra width at the hem: peplums and swinging coats
};

// Both pictures of a garment build their cut here, which keeps the sleeves in line with the body
// they lie under.
TorsoCut cutOf(const SweaterDesign& d) {
  return {.neck = d.neck, .sleeve = d.sleeve, .hemY = d.hemY, .ease = d.ease, .flare = d.flare, .openFront = d.open};
}

// Body and sleeves both call this, so their cloth matches. It starts from a print in the second
// colour, then replaces the fabric or changes its ink for the prints that need other colours.
Fabric fabricOf(const SweaterDesign& d, const Item& it) {
  Fabric f = printed(it.main, d.print, s::withAlpha(it.second, 0.9));
  switch (d.print) {
    case Print::Plaid: f = printed2(it.main, Print::Plaid, it.second, s::darker(it.main, 0.22)); break;
    case Print::Checks: f.ink = s::withAlpha(it.second, 0.55); break;
    case Print::Circuit: f = printed2(it.main, Print::Circuit, it.glow, it.accent); break;
    case Print::Sakura: f = printed2(it.main, Print::Sakura, s::hex(0xffd0de), it.accent); break;
    case Print::Stars: case Print::Bats: case Print::Hearts: case Print::Crosses: case Print::Lightning:
      f.ink = it.rich() ? it.glow : s::kWhite; f.ink2 = it.accent; break;
    default: break;
  }
  return f;
}

// Fur wins over the print and gives a fixed off-white. Otherwise a plain garment gets a slightly
// darker main colour and a printed one its second colour, so that edges stand out from the cloth.
Rgb trimOf(const SweaterDesign& d, const Item& it) {
  return (d.trims & kFur) ? s::hex(0xfffaf4) : (d.print == Print::Plain ? s::darker(it.main, 0.1) : it.second);
}

// Vertical cable-knit plaits down the front.
void cables(cairo_t* cr, const TorsoCut& cut, Rgb c) {
  // Three plaits, each a stack of cells 20 wide and 26 high in which two strands swap sides. With
  // the hem at 800 the cells start at 660, 686, 712, 738 and 764, and the last ends at 790.
  for (double dx : {-50.0, 0.0, 50.0}) {
    for (double y = 660; y < cut.hemY - 20; y += 26) {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + dx - 10, y);
      cairo_curve_to(cr, kCx + dx - 10, y + 14, kCx + dx + 10, y + 12, kCx + dx + 10, y + 26);
      cairo_move_to(cr, kCx + dx + 10, y);
      cairo_curve_to(cr, kCx + dx + 10, y + 14, kCx + dx - 10, y + 12, kCx + dx - 10, y + 26);
      crease(cr, c, 3.5);
    }
  }
}

// Paints from the cloth upwards, and the order matters: what comes before the open-front block,
// such as belt, sash and hem lace, is cut through by it, while what comes after lies over the gap.
// Collars, hood and bow come last, as they cover the neckline.
void bodyPart(cairo_t* cr, const SweaterDesign& d, const Item& it) {
  const TorsoCut cut = cutOf(d);
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite, trim = trimOf(d, it);
  const Fabric f = fabricOf(d, it);
  piece(cr, [&](cairo_t* k) { torsoPath(k, cut); }, f);
  // With no sleeve picture the armhole edge would be left bare, so vests get one here. Halter and
  // strapless necks are left out, as they have no shoulder for it to start from.
  if (d.sleeve == Sleeve::None && d.neck != Neck::Halter && d.neck != Neck::Strapless) {
    // Armholes of a vest: a ribbed edge where the sleeve would start.
    bothSides(cr, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, a::kShoulderLeft.x + 20, a::kShoulderY - 2);
      cairo_curve_to(cr, a::kShoulderLeft.x + 6, 640, a::kShoulderLeft.x + 10, 670, torsoSideX(cut, 680) + 6, 686);
      s::detailLine(cr, trim, 8);
    });
  }
  if (d.trims & kCable) cables(cr, cut, m);
  if (d.trims & kStripesHem) {
    for (int i = 0; i < 2; ++i) {
      // The stripes lie 56 and 78 above the hem, the lower in the second colour and the upper in
      // the accent; with the hem at 940 that is 884 and 862. Their right ends are the left side
      // mirrored, 2 * kCx - x.
      const double y = cut.hemY - 56 - i * 22;
      cairo_new_path(cr);
      cairo_move_to(cr, torsoSideX(cut, y) + 4, y);
      cairo_line_to(cr, 2 * kCx - torsoSideX(cut, y) - 4, y);
      s::detailLine(cr, i ? ac : sc, 10);
    }
  }
  if (d.trims & kRibbed) drawHemBand(cr, cut, 28, trim);
  if (d.trims & kKangaroo) kangarooPocket(cr, cut.hemY - 90, 130, 64, s::darker(m, 0.06));
  if (d.trims & kPockets) {
    pocket(cr, kCx - 56, cut.hemY - 80, 44, 48, s::darker(m, 0.06), d.motif, ac);
    pocket(cr, kCx + 56, cut.hemY - 80, 44, 48, s::darker(m, 0.06), d.motif, ac);
  }
  if (d.trims & kPatches) {
    motif(cr, Motif::Star, kCx - 60, 700, 30, it.glow, w);
    motif(cr, Motif::Skull, kCx + 56, 760, 34, w, m);
    motif(cr, Motif::Bolt, kCx - 40, 800, 28, it.glow, it.glow);
  }
  // Pockets carry the motif themselves, so the large one is left out with them. On an open garment
  // it moves 60 to the right, since the middle is erased further down.
  if (d.trims & kMotif && !(d.trims & kPockets)) motif(cr, d.motif, kCx + (d.open ? 60 : 0), 740, 60, ac, w);
  if (d.trims & kTwinkles) {
    // The generator is made from the item and a fixed word, not taken from a shared random state.
    // The range follows the hem: at 840, y lies between 660 and 810.
    Rng rng = rngFor(it, "twinkles");
    for (int i = 0; i < 7; ++i) s::twinkle(cr, kCx + rng.range(-90, 90), rng.range(660, cut.hemY - 30), rng.range(7, 12), s::withAlpha(w, 0.95));
  }
  if (d.trims & kBelt) belt(cr, a::kWaistY, torsoHalfWidth(a::kWaistY) + 16, 22, s::darker(it.dark, 0.1), it.metal);
  if (d.trims & kSash) sash(cr, a::kWaistY, torsoHalfWidth(a::kWaistY) + 18, 40, sc, ac);
  if (d.trims & kNeon) neonTrim(cr, cut, it.glow);
  if (d.trims & kLace) hemLace(cr, torsoSideX(cut, cut.hemY) + 4, 2 * kCx - torsoSideX(cut, cut.hemY) - 4, cut.hemY + 6, w);
  if (d.trims & kCrossCollar) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 40, 600);
    cairo_line_to(cr, kCx + 30, 760);
    s::detailLine(cr, sc, 14);
  }

  if (d.open) {
    // Open down the front: the top underneath shows through.
    const double y0 = necklineDepth(cut) - 4;
    cairo_save(cr);
    // CLEAR makes the wedge transparent instead of painting it. It is 28 wide at the neck and 68
    // at the bottom, and runs 40 past the hem to take the band and lace along. Without the
    // restore, the trims drawn later would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 14, y0);
    cairo_line_to(cr, kCx + 14, y0);
    cairo_line_to(cr, kCx + 34, cut.hemY + 40);
    cairo_line_to(cr, kCx - 34, cut.hemY + 40);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    bothSides(cr, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 14, y0);
      cairo_line_to(cr, kCx - 34, cut.hemY + 8);
      s::setOutline(cr);
      cairo_stroke(cr);
    });
    if (d.trims & kButtons) {
      // One row only, on the left front. Each button sits 4 further out than the last to follow
      // the slanting edge, at 26, 30, 34 and 38 from the centre.
      for (int i = 0; i < 4; ++i) button(cr, kCx - 26 - i * 4, 690 + i * 52, 8, ac);
    }
    if (d.trims & kZip) {
      bothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 18, y0 + 10);
        cairo_line_to(cr, kCx - 36, cut.hemY);
        s::detailLine(cr, it.metal, 5);
      });
    }
    if (d.trims & kFur) {
      bothSides(cr, [&] {
        std::vector<Pt> puffs;
        // The puffs drift from 24 left of the centre at the neck to 40 at the hem, 32 halfway, to
        // keep to the slant. The division needs a hem below the neckline.
        for (double y = y0; y < cut.hemY + 4; y += 18) puffs.push_back({kCx - 24 - (y - y0) / (cut.hemY - y0) * 16, y});
        fluff(cr, puffs, 15, trim);
      });
    }
  } else {
    if (d.trims & kButtons) buttons(cr, kCx, necklineDepth(cut) + 24, cut.hemY - 40, 4, ac);
    if (d.trims & kZip) zipper(cr, kCx, necklineDepth(cut), cut.hemY, it.metal);
  }
  if (d.trims & kFrogs) frogButtons(cr, kCx - 30, 640, 800, 4, ac);
  if (d.trims & kStuds) {
    studRow(cr, kCx - 110, 628, kCx - 80, 700, 4, 6, it.metal);
    studRow(cr, kCx + 110, 628, kCx + 80, 700, 4, 6, it.metal);
  }
  if (d.trims & kChains) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 70, 680);
    cairo_curve_to(cr, kCx - 40, 740, kCx + 40, 740, kCx + 70, 680);
    // The save keeps the dash pattern, 12 on and 6 off, from reaching later strokes. The curve
    // built before it is still there to be stroked, since cairo_save leaves the path alone.
    cairo_save(cr);
    const double dash[] = {12, 6};
    cairo_set_dash(cr, dash, 2, 0);
    s::detailLine(cr, it.metal, 7);
    cairo_restore(cr);
  }
  if (d.trims & kEpaulettes) {
    bothSides(cr, [&] {
      flat(cr, [&](cairo_t* k) { s::roundedRect(k, a::kShoulderLeft.x - 14, a::kShoulderY - 10, 60, 22, 8); }, it.metal);
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, a::kShoulderLeft.x - 10 + i * 12, a::kShoulderY + 12);
        cairo_line_to(cr, a::kShoulderLeft.x - 10 + i * 12, a::kShoulderY + 34);
        s::detailLine(cr, it.metal, 4);
      }
    });
  }
  if (d.trims & kCape) {
    flat(cr, [&](cairo_t* k) {
      // One closed outline round both shoulders, its right half the mirror of the left. Being
      // drawn after the opening was erased, it closes over the top of an open front.
      smoothPath(k, {{kCx, 612}, {kCx - 70, 596}, {kCx - 128, 630}, {kCx - 120, 690}, {kCx - 60, 680}, {kCx, 700},
                     {kCx + 60, 680}, {kCx + 120, 690}, {kCx + 128, 630}, {kCx + 70, 596}});
    }, sc);
    hemLace(cr, kCx - 120, kCx + 120, 690, w);
  }
  if (d.trims & kSailor) sailorCollar(cr, sc, w, ac);
  if (d.trims & kCollar) pointedCollar(cr, (d.trims & kFur) ? trim : sc);
  if (d.trims & kTurtle) turtleCollar(cr, m);
  // The hood comes after the collars, so it lies over them, and its strings come after the fur so
  // that the puffs don't hide them.
  if (d.trims & kHood) {
    hood(cr, m, s::darker(m, 0.22));
    if (d.trims & kFur) {
      std::vector<Pt> puffs;
      for (int i = 0; i <= 10; ++i) {
        // t runs from -1 to 1 over eleven puffs, and 1 - t * t lifts the middle: the ends sit at y
        // 604, 92 from the centre, and the puff at i = 5 sits at 582.
        const double t = -1 + i / 5.0;
        puffs.push_back({kCx + t * 92, 604 - 22 * (1 - t * t)});
      }
      fluff(cr, puffs, 16, trim);
    }
    hoodStrings(cr, w);
  }
  if (d.trims & kBow) s::bow(cr, kCx, necklineDepth(cut) + 6, 70, ac);
}

// The second picture, made from the same cut, fabric and trim colour as bodyPart and used only for
// garments with sleeves. Neon, studs and lace appear again here so that the arms match the body.
void sleeves(cairo_t* cr, const SweaterDesign& d, const Item& it) {
  const TorsoCut cut = cutOf(d);
  drawSleeves(cr, cut, fabricOf(d, it), trimOf(d, it));
  if (d.trims & kNeon) {
    bothSides(cr, [&] {
      cairo_new_path(cr);
      const Pt p0 = armPoint(660), p1 = armPoint(850);
      cairo_move_to(cr, p0.x - 30, p0.y);
      cairo_line_to(cr, p1.x - 30, p1.y);
      neon(cr, it.glow, 4);
    });
  }
  if (d.trims & kStuds) {
    bothSides(cr, [&] {
      const Pt p = armPoint(860);
      studRow(cr, p.x - 26, p.y, p.x + 24, p.y + 6, 3, 5, it.metal);
    });
  }
  if (d.trims & kLace) {
    bothSides(cr, [&] {
      // Taken from the sleeve's own end, so the lace moves with the sleeve type, unlike the studs
      // above, which stay at 860.
      const double y = sleeveEndY(cut.sleeve) + 6;
      const Pt p = armPoint(y);
      s::lace(cr, p.x - 40, p.x + 40, y - 2, 16, s::kWhite);
    });
  }
}

// Chosen by it.index, so the place of a row matters; the themed tables below go by it.variant.
const SweaterDesign kEveryday[] = {
    {Neck::Crew, Sleeve::Long, 890, false, Print::Plain, kRibbed | kCable},
    {Neck::V, Sleeve::Long, 980, true, Print::Plain, kRibbed | kButtons, Motif::None, 12, 6},
    {Neck::Crew, Sleeve::Long, 930, false, Print::Plain, kHood | kKangaroo | kRibbed, Motif::None, 30, 6},
    {Neck::V, Sleeve::None, 860, false, Print::Checks, kRibbed},
    {Neck::Turtle, Sleeve::Long, 840, false, Print::Stripes, kTurtle | kRibbed, Motif::None, 6, 6},
    {Neck::V, Sleeve::Long, 800, true, Print::Plain, kZip | kHood | kRibbed, Motif::None, 16, 6},
    {Neck::Crew, Sleeve::Long, 760, false, Print::Plain, kRibbed | kMotif, Motif::Heart, 24, 6},
    {Neck::V, Sleeve::None, 850, true, Print::Denim, kButtons | kPockets | kCollar},
    {Neck::Boat, Sleeve::Long, 890, false, Print::Dots, kRibbed, Motif::None, 30, 20},
    {Neck::V, Sleeve::Long, 1100, true, Print::Plain, kPockets | kRibbed | kButtons, Motif::None, 16, 30},
    {Neck::Crew, Sleeve::None, 800, false, Print::Plain, kCable | kRibbed, Motif::None, 8, 6},
    {Neck::Crew, Sleeve::Long, 940, false, Print::Plain, kStripesHem | kRibbed | kMotif, Motif::Star, 24, 6},
    {Neck::V, Sleeve::Bell, 820, true, Print::Flowers, kLace, Motif::None, 16, 24},
    {Neck::Crew, Sleeve::Long, 900, false, Print::Plaid, kCollar | kButtons | kRibbed, Motif::None, 8, 44},
    {Neck::V, Sleeve::None, 900, true, Print::Plain, kFur | kZip, Motif::None, 24, 6},
    {Neck::Crew, Sleeve::Long, 760, true, Print::Hearts, kRibbed | kButtons | kBow, Motif::None, 16, 6},
    {Neck::Scoop, Sleeve::None, 760, false, Print::Stripes, kRibbed, Motif::None, 16, 6},
    {Neck::V, Sleeve::Long, 1040, true, Print::Plain, kFur | kHood | kZip, Motif::None, 26, 6},
};

const SweaterDesign kGoth[] = {
    {Neck::V, Sleeve::Bell, 1000, true, Print::Plain, kLace | kBow | kCape, Motif::None, 16, 40},
    {Neck::Crew, Sleeve::Long, 960, false, Print::Bats, kHood | kKangaroo | kRibbed, Motif::None, 30, 6},
    {Neck::V, Sleeve::None, 840, false, Print::Plaid, kLace | kChains},
    {Neck::Crew, Sleeve::Long, 800, true, Print::Crosses, kRibbed | kButtons, Motif::None, 8, 6},
    {Neck::Turtle, Sleeve::Long, 880, false, Print::Stripes, kTurtle | kLace | kMotif, Motif::Bat},
};

const SweaterDesign kAsian[] = {
    {Neck::Wrap, Sleeve::Bell, 1000, true, Print::Sakura, kSash, Motif::None, 24, 6},  // a haori
    {Neck::Mandarin, Sleeve::Long, 840, false, Print::Flowers, kFrogs | kRibbed, Motif::None, 8, 6},
    {Neck::Wrap, Sleeve::Long, 880, true, Print::Waves, kSash | kCrossCollar},
    {Neck::Mandarin, Sleeve::None, 800, false, Print::Sakura, kFrogs, Motif::None, 16, 6},
    {Neck::V, Sleeve::Bell, 1120, true, Print::Plain, kMotif | kSash, Motif::Sakura, 16, 30},
};

const SweaterDesign kCyber[] = {
    {Neck::Crew, Sleeve::Long, 900, true, Print::Plain, kZip | kHood | kNeon},
    {Neck::Mandarin, Sleeve::Long, 740, true, Print::Circuit, kZip | kNeon, Motif::None, 8, 6},
    {Neck::V, Sleeve::None, 860, false, Print::Plain, kZip | kPockets | kNeon, Motif::None, 26, 6},
    {Neck::Turtle, Sleeve::Long, 960, false, Print::Pinstripes, kTurtle | kNeon, Motif::None, 6, 6},
    {Neck::Crew, Sleeve::Long, 900, false, Print::Circuit, kHood | kKangaroo | kRibbed, Motif::None, 30, 6},
    {Neck::V, Sleeve::Long, 1080, true, Print::Plain, kCollar | kZip | kBelt | kNeon, Motif::None, 16, 24},
    {Neck::Mandarin, Sleeve::None, 780, false, Print::Checks, kZip | kStuds, Motif::None, 16, 6},
    {Neck::Crew, Sleeve::Long, 820, true, Print::Plain, kZip | kRibbed | kNeon, Motif::None, 24, 6},
    {Neck::V, Sleeve::Long, 980, true, Print::Fishnet, kHood | kNeon, Motif::None, 16, 0},
    {Neck::Crew, Sleeve::Long, 880, false, Print::Plain, kMotif | kRibbed | kNeon, Motif::Bolt, 16, 30},
};

const SweaterDesign kRock[] = {
    {Neck::V, Sleeve::Long, 820, true, Print::Leather, kCollar | kZip | kStuds, Motif::None, 10, 6},
    {Neck::V, Sleeve::None, 860, true, Print::Denim, kPatches | kStuds | kCollar},
    {Neck::Crew, Sleeve::Long, 940, false, Print::Plain, kHood | kPatches | kRibbed, Motif::None, 28, 6},
    {Neck::V, Sleeve::Long, 960, true, Print::Plaid, kButtons | kCollar | kRibbed, Motif::None, 20, 6},
    {Neck::Crew, Sleeve::Long, 890, false, Print::Stripes, kRibbed | kMotif, Motif::Skull},
    {Neck::V, Sleeve::Long, 760, true, Print::Leather, kCollar | kZip | kChains, Motif::None, 16, 6},
    {Neck::Crew, Sleeve::None, 920, false, Print::Plain, kPatches | kChains, Motif::None, 24, 6},
    {Neck::V, Sleeve::Long, 1100, true, Print::Lightning, kZip | kRibbed, Motif::None, 16, 30},
    {Neck::Turtle, Sleeve::Long, 840, false, Print::Fishnet, kTurtle, Motif::None, 6, 6},
    {Neck::V, Sleeve::Long, 1020, true, Print::Leather, kFur | kCollar | kBelt | kStuds, Motif::None, 16, 20},
};

const SweaterDesign kPrincess[] = {
    {Neck::Crew, Sleeve::Bell, 730, true, Print::Plain, kLace | kBow, Motif::None, 16, 6},  // a bolero
    {Neck::V, Sleeve::Long, 1040, true, Print::Plain, kEpaulettes | kButtons | kBelt, Motif::None, 16, 40},
    {Neck::Crew, Sleeve::Long, 890, false, Print::Hearts, kRibbed | kCape},
    {Neck::V, Sleeve::Bell, 960, true, Print::Stars, kFur | kTwinkles, Motif::None, 16, 30},
    {Neck::Scoop, Sleeve::None, 840, false, Print::Plain, kLace | kBow | kTwinkles},
    {Neck::Crew, Sleeve::Long, 840, false, Print::Plain, kSailor | kRibbed, Motif::None, 8, 6},
    {Neck::V, Sleeve::Long, 780, true, Print::Dots, kButtons | kLace, Motif::None, 10, 6},
    {Neck::Crew, Sleeve::Long, 940, false, Print::Plain, kCable | kRibbed | kMotif, Motif::Crown, 30, 6},
    {Neck::V, Sleeve::Long, 1080, true, Print::Plain, kFur | kHood | kTwinkles, Motif::None, 16, 30},
    {Neck::Crew, Sleeve::Long, 920, true, Print::Flowers, kCape | kButtons, Motif::None, 16, 40},
};

// Returns a reference to a row in one of the constant tables, which last as long as the program,
// so a caller may keep it after the item is gone. That rests on pick returning the row itself and
// not a copy.
const SweaterDesign& designOf(const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: return pick(kGoth, it.variant);
    case Theme::Asian: return pick(kAsian, it.variant);
    case Theme::Cyberpunk: return pick(kCyber, it.variant);
    case Theme::RockStar: return pick(kRock, it.variant);
    case Theme::Princess: return pick(kPrincess, it.variant);
    default: return pick(kEveryday, it.index);
  }
}

}  // namespace

CategoryArt sweatersArt() {
  return {"sueter", 18, {180, 540, 640, 640}, [](const Item& it) {
            const SweaterDesign& d = designOf(it);
            // The closures can run after this function has returned, so they hold their own copy
            // of the item. d may be captured by reference because it refers to a table row, not to
            // a local object.
            std::vector<Draw> draws{[it, &d](cairo_t* cr) { bodyPart(cr, d, it); }};
            // The body has to stay first and the sleeves second, as the sheet tells them apart by
            // position; a vest leaves a single entry.
            if (d.sleeve != Sleeve::None) draws.push_back([it, &d](cairo_t* cr) { sleeves(cr, d, it); });
            return draws;
          }};
}

}  // namespace artgen::clothes

// Skirts: A-line, pleated, tutu, pencil, circle, tiered, bubble and wrap cuts
// in everyday prints, plus the gothic, Asian and rock skirts of the catalogue.

#include "clothes/skirts.h"

#include "clothes/kit/skirt.h"
#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;

// Each value is a single bit, so a design joins trims with | and finish tests them one by one. A
// new trim needs the next power of two, 8192.
enum Trim : unsigned {
  kNone = 0, kBand = 1, kBow = 2, kLace = 4, kFrill = 8, kButtons = 16, kBelt = 32, kPockets = 64,
  kStuds = 128, kChain = 256, kSuspenders = 512, kMotif = 1024, kRagged = 2048, kObi = 4096
};

// hemHalf is half the width at the hem, measured from the centre line. motif is read only when
// kMotif is set, so a row needs both to show an emblem.
struct SkirtDesign {
  Skirt shape;
  double hemY;
  double hemHalf;
  Print print;
  unsigned trims;
  Motif motif = Motif::None;
};

// Adds the trims over a skirt that is already drawn, so it must run after drawSkirt and with the
// same cut. Later tests paint over earlier ones: belt over waistband, studs over belt, and bow and
// emblem last.
void finish(cairo_t* cr, const SkirtCut& cut, const SkirtDesign& d, const Item& it) {
  const Rgb sc = it.second, ac = it.accent;
  const double half = cut.hemHalf;
  // Hem trims are inset a little from the corners: with a half width of 185 the lace runs from 177
  // left of the centre to 177 right of it.
  if (d.trims & kLace) hemLace(cr, kCx - half + 8, kCx + half - 8, cut.hemY + 8, s::kWhite);
  if (d.trims & kFrill) hemFrill(cr, kCx - half + 2, kCx + half - 2, cut.hemY + 10, 28, sc);
  if (d.trims & kRagged) raggedHem(cr, kCx - half + 4, kCx + half - 4, cut.hemY + 6, it.main);
  if (d.trims & kBand) drawWaistband(cr, cut, 26, sc);
  if (d.trims & kObi) drawWaistband(cr, cut, 46, sc);
  // The belt takes the skirt's own half width at its height plus 2, so it just covers the edges
  // whatever the cut.
  if (d.trims & kBelt) belt(cr, cut.topY + 12, skirtHalfAt(cut, cut.topY + 12) + 2, 22, s::darker(it.dark, 0.1), it.metal);
  if (d.trims & kButtons) buttons(cr, kCx, cut.topY + 50, cut.hemY - 30, 4, ac);
  if (d.trims & kPockets) {
    pocket(cr, kCx - 60, cut.topY + 90, 44, 44, s::darker(it.main, 0.06));
    pocket(cr, kCx + 60, cut.topY + 90, 44, 44, s::darker(it.main, 0.06));
  }
  // The studs lie on the belt's line, 12 below the top, and stop 12 short of each side.
  if (d.trims & kStuds) studRow(cr, kCx - skirtHalfAt(cut, cut.topY + 12) + 12, cut.topY + 12, kCx + skirtHalfAt(cut, cut.topY + 12) - 12, cut.topY + 12, 8, 6, it.metal);
  if (d.trims & kChain) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 70, cut.topY + 30);
    // The control points lie 110 below the waist, but the curve itself hangs less: halfway along
    // it is at (30 + 3 * 110 + 3 * 110 + 30) / 8 = 90.
    cairo_curve_to(cr, kCx - 40, cut.topY + 110, kCx + 40, cut.topY + 110, kCx + 90, cut.topY + 30);
    // The dashes make the line look like links. The save and restore keep the dash pattern from
    // carrying over to strokes drawn later, such as the suspenders.
    cairo_save(cr);
    const double dash[] = {12, 6};
    cairo_set_dash(cr, dash, 2, 0);
    s::detailLine(cr, it.metal, 7);
    cairo_restore(cr);
  }
  // Each strap runs from the waist to just below the shoulder line, and the button is drawn after
  // it to cover its lower end.
  if (d.trims & kSuspenders) {
    bothSides(cr, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 46, cut.topY + 6);
      cairo_line_to(cr, kCx - 52, a::kShoulderY + 4);
      s::cord(cr, sc, 8, 15);
      button(cr, kCx - 46, cut.topY + 10, 8, ac);
    });
  }
  // On an obi the bow sits in the middle; otherwise it is moved 40 to the right.
  if (d.trims & kBow) s::bow(cr, kCx + (d.trims & kObi ? 0 : 40), cut.topY + 14, 70, ac);
  // With a half width of 175 the emblem sits 70 right of the centre and 70 above the hem.
  if (d.trims & kMotif) motif(cr, d.motif, kCx + half * 0.4, cut.hemY - 70, 46, ac, s::kWhite);
}

// Draws the skirt and then its trims from one shared SkirtCut, so both follow the same outline.
// Moving topY moves the waist and its trims but not the hem, which comes from the design.
void drawDesign(cairo_t* cr, const SkirtDesign& d, const Item& it, double topY = a::kWaistY) {
  SkirtCut cut{d.shape, topY, d.hemY, d.hemHalf};
  // Plaid is inked in the item's second colour at full strength, and other prints in slightly
  // clear white. The four prints tested below then take the accent and glow colours instead.
  Fabric f = printed(it.main, d.print, d.print == Print::Plaid ? it.second : s::withAlpha(s::kWhite, 0.9));
  if (d.print == Print::Plaid) f.ink2 = s::darker(it.main, 0.25);
  if (d.print == Print::Bats || d.print == Print::Crosses || d.print == Print::Sakura || d.print == Print::Lightning) {
    f.ink = it.accent;
    f.ink2 = it.glow;
  }
  drawSkirt(cr, cut, f, it.second);
  finish(cr, cut, d, it);
}

constexpr double kShort = a::kShortSkirtHemY, kKnee = a::kKneeSkirtHemY, kLong = a::kLongSkirtHemY;

// Looked up by it.index, so new rows belong at the end if existing items are to keep their skirts.
// The 23 rows match the free count in skirtsArt.
const SkirtDesign kEveryday[] = {
    {Skirt::ALine, kShort, 170, Print::Plain, kBand | kBow},
    {Skirt::Pleated, kShort, 175, Print::Plaid, kBand},
    {Skirt::Tutu, kShort - 10, 210, Print::Plain, kBand},
    {Skirt::Pencil, kKnee, 110, Print::Plain, kBand | kButtons},
    {Skirt::Circle, kKnee - 40, 230, Print::Dots, kBand},
    {Skirt::Tiered, kKnee - 20, 190, Print::Plain, kNone},
    {Skirt::Bubble, kShort + 10, 170, Print::Stripes, kBand | kBow},
    {Skirt::ALine, kShort, 165, Print::Denim, kBand | kPockets | kButtons},
    {Skirt::Pleated, kKnee - 30, 185, Print::Plain, kBand | kLace},
    {Skirt::Wrap, kShort + 20, 170, Print::Flowers, kBow},
    {Skirt::Circle, kShort, 220, Print::Hearts, kBand | kFrill},
    {Skirt::ALine, kLong, 230, Print::Plain, kBand | kLace},
    {Skirt::Pleated, kShort - 20, 170, Print::Checks, kBand},
    {Skirt::Tutu, kKnee - 40, 240, Print::Stars, kBand | kBow},
    {Skirt::ALine, kShort, 170, Print::Plain, kSuspenders | kBand},
    {Skirt::Mermaid, kLong, 200, Print::Plain, kBand},
    {Skirt::Bubble, kShort, 175, Print::Dots, kBand},
    {Skirt::Circle, kKnee, 240, Print::Flowers, kBand | kLace},
    {Skirt::Pencil, kShort + 30, 120, Print::Plaid, kBelt},
    {Skirt::Tiered, kShort + 30, 190, Print::Dots, kNone},
    {Skirt::ALine, kShort - 10, 175, Print::Stars, kBand | kMotif, Motif::Star},
    {Skirt::Wrap, kKnee, 180, Print::Plain, kBelt},
    {Skirt::Pleated, kShort, 180, Print::Plain, kBand | kBow | kLace},
};

const SkirtDesign kGoth[] = {
    {Skirt::Tutu, kShort, 215, Print::Bats, kBand | kBow},
    {Skirt::Pleated, kShort, 180, Print::Plaid, kBand | kChain},
    {Skirt::Tiered, kKnee - 20, 200, Print::Plain, kLace},
    {Skirt::Circle, kShort + 10, 225, Print::Crosses, kBand | kLace},
    {Skirt::ALine, kShort, 175, Print::Plain, kSuspenders | kBand | kMotif, Motif::Bat},
    {Skirt::Bubble, kShort, 180, Print::Stars, kBand | kLace | kBow},
    {Skirt::Pencil, kKnee, 115, Print::Pinstripes, kBelt | kLace},
    {Skirt::Tutu, kKnee - 40, 245, Print::Plain, kBand | kMotif | kLace, Motif::Moon},
    {Skirt::Pleated, kShort - 10, 175, Print::Stripes, kBand | kFrill},
    {Skirt::Circle, kKnee, 240, Print::Hearts, kBand | kBow | kLace},
};

// Each of these five rows has kObi, whose band is 46 high against 26 for kBand, and so the waist
// is raised for this theme.
const SkirtDesign kAsian[] = {
    {Skirt::Wrap, kLong, 190, Print::Sakura, kObi | kBow},
    {Skirt::Pleated, kLong, 230, Print::Waves, kObi},
    {Skirt::Pencil, kKnee, 118, Print::Flowers, kObi},
    {Skirt::Circle, kKnee, 230, Print::Sakura, kObi | kLace},
    {Skirt::Straight, kLong, 150, Print::Waves, kObi | kBow},
};

// Rows with kStuds and kBelt show the studs on the belt; those with kBand show them on the
// waistband.
const SkirtDesign kRock[] = {
    {Skirt::Pleated, kShort, 180, Print::Plaid, kBelt | kChain},
    {Skirt::Pencil, kShort + 10, 118, Print::Leather, kStuds | kBelt},
    {Skirt::Tutu, kShort, 220, Print::Lightning, kBand | kStuds},
    {Skirt::ALine, kShort - 10, 170, Print::Leather, kBand | kRagged | kStuds},
    {Skirt::Circle, kShort, 220, Print::Checks, kBelt},
    {Skirt::Pleated, kShort - 20, 175, Print::Plain, kBand | kChain | kMotif, Motif::Skull},
    {Skirt::Tiered, kShort + 40, 200, Print::Fishnet, kNone},
    {Skirt::Wrap, kShort + 10, 175, Print::Leather, kBelt | kStuds},
    {Skirt::ALine, kShort, 175, Print::Stars, kBand | kRagged},
    {Skirt::Bubble, kShort, 180, Print::Plaid, kBelt | kChain},
};

}  // namespace

// The themes without a case here, Cyberpunk and Princess among them, use the everyday table and
// its index.
void drawSkirtItem(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: drawDesign(cr, pick(kGoth, it.variant), it); break;
    // The waist starts 20 higher while the hem stays in place, so these skirts are 20 longer than
    // their hem height alone suggests.
    case Theme::Asian: drawDesign(cr, pick(kAsian, it.variant), it, a::kWaistY - 20); break;
    case Theme::RockStar: drawDesign(cr, pick(kRock, it.variant), it); break;
    default: drawDesign(cr, pick(kEveryday, it.index), it); break;
  }
}

CategoryArt skirtsArt() {
  // Keep 23 in step with the rows of kEveryday, since itemsOf makes that many free items.
  return {"falda", 23, a::kLowerBodyRegion, oneDrawing(drawSkirtItem)};
}

}  // namespace artgen::clothes

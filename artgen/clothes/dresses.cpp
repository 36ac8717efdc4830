// Dresses ("vestido"): a bodice from the torso builder over a skirt from the
// skirt builder, joined at the waist, then dressed up with collars, sashes and
// hems. Each world (and the two dress packs) has its own table of designs.

#include "clothes/dresses.h"

#include "clothes/kit/skirt.h"
#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
// Draws a dress by picking one row from a table of designs and painting it in layers on a cairo
// context. drawDress chooses the table from the item's theme, and drawDesign turns the row into a
// skirt, a bodice and whichever trims its flags ask for. Colours come from the item, so a row
// fixes only shape, prints and decoration. There is no depth sorting: later calls paint over
// earlier ones, so the order of statements in drawDesign decides what hides what.
constexpr double kCx = a::kCenterX;

// Bit flags, one bit each, so a row can combine them with |. The numeric order has no effect on
// drawing; the sequence of tests in drawDesign sets the layering. A new flag needs an unused bit
// and a matching test there.
enum Trim : unsigned {
  kNone = 0, kSash = 1u << 0, kBelt = 1u << 1, kLaceHem = 1u << 2, kFrillHem = 1u << 3,
  kPeterPan = 1u << 4, kSailor = 1u << 5, kButtons = 1u << 6, kLacing = 1u << 7, kNeckBow = 1u << 8,
  kPearls = 1u << 9, kGem = 1u << 10, kTwinkles = 1u << 11, kObi = 1u << 12, kNeon = 1u << 13,
  kStuds = 1u << 14, kRagged = 1u << 15, kTwoTone = 1u << 16, kApron = 1u << 17, kCrossCollar = 1u << 18,
  kFrogs = 1u << 19, kSlit = 1u << 20, kZip = 1u << 21, kChain = 1u << 22, kMotif = 1u << 23,
  kBackBow = 1u << 24, kHarness = 1u << 25, kPetals = 1u << 26, kFrillCollar = 1u << 27,
};

// One table row, filled by position, so the order of fields must match the rows below. hemHalf is
// half the hem's width, measured outwards from kCx, and hemY is a canvas height that grows
// downwards. motif comes last with a default so that rows without an emblem can leave it out.
struct DressDesign {
  Neck neck;
  Sleeve sleeve;
  Skirt skirt;
  double hemY;
  double hemHalf;
  Print bodice;
  Print skirtPrint;
  unsigned trims;
  // Has an effect only together with kMotif, which puts it on the chest, or kPeterPan, which hands
  // it to the collar.
  Motif motif = Motif::None;
};

// Base hem heights that the rows adjust. Since y grows downwards, kShort + 20 is a slightly longer
// dress than kShort, and kLong - 40 a slightly shorter one than kLong.
constexpr double kShort = a::kShortSkirtHemY, kKnee = a::kKneeSkirtHemY, kLong = a::kLongSkirtHemY;
constexpr double kWaist = a::kWaistY;

// Starts from the standard print with near-opaque white ink, then replaces the inks for prints
// that should pick up the item's palette. Prints not listed, such as Dots or Stripes, keep what
// printed() gave them. The caller passes base separately because a two-tone skirt uses a different
// ground colour from its bodice.
Fabric fabricFor(Print p, Rgb base, const Item& it) {
  Fabric f = printed(base, p, s::withAlpha(s::kWhite, 0.9));
  switch (p) {
    // The second plaid ink is derived from the ground colour, so it stays a darker shade of
    // whichever half of the dress is being printed.
    case Print::Plaid: f.ink = it.second; f.ink2 = s::darker(base, 0.25); break;
    case Print::Bats: case Print::Crosses: case Print::Lightning: case Print::Stars: case Print::Hearts:
      // Rich items get the glow colour for these shapes, the others plain white; the accent is the
      // second ink either way.
      f.ink = it.rich() ? it.glow : s::kWhite; f.ink2 = it.accent; break;
    case Print::Sakura: f.ink = s::hex(0xffd0de); f.ink2 = it.accent; break;
    case Print::Circuit: f.ink = it.glow; f.ink2 = it.accent; break;
    case Print::Waves: f.ink = it.second; break;
    case Print::Fishnet: f.ink = s::withAlpha(it.second, 0.8); break;
    case Print::Flowers: f.ink = s::kWhite; f.ink2 = it.accent; break;
    default: break;
  }
  return f;
}

// Soft petals hanging from the hem (fairy dresses).
void petalHem(cairo_t* cr, const SkirtCut& cut, Rgb c) {
  // The hem is cut into seven equal slots with a petal centred in each. With hemHalf 230 a slot is
  // about 65.7 wide, so the first petal is centred at kCx - 197.1 and runs from kCx - 230 to kCx -
  // 164.3, where the next one begins. Neighbours share their corners, leaving no gap at the top.
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    const double x = kCx - cut.hemHalf + (i + 0.5) * 2 * cut.hemHalf / n;
    flat(cr, [&](cairo_t* k) {
      // The petal starts 6 units above the hem, so its upper edge tucks under the skirt painted
      // afterwards, and its tip hangs 48 below.
      smoothPath(k, {corner(x - cut.hemHalf / n, cut.hemY - 6), {x - cut.hemHalf / n * 0.7, cut.hemY + 24},
                     corner(x, cut.hemY + 48), {x + cut.hemHalf / n * 0.7, cut.hemY + 24},
                     corner(x + cut.hemHalf / n, cut.hemY - 6)});
    }, c);
  }
}

// Paints from back to front: petals, skirt, hem trims and apron, then the bodice, its collars and
// fastenings, the waist pieces, and finally bows, gems, motif and twinkles. Moving a step changes
// what it covers. Flags are tested independently, so a row may combine several trims in the same
// area, and the later one ends up on top.
void drawDesign(cairo_t* cr, const DressDesign& d, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite;
  // Two-tone swaps the roles of the main and second colours: the skirt takes the second and the
  // trims take the main, so trims still contrast with the skirt they sit on. The bodice stays in
  // the main colour in both cases.
  const Rgb skirtColour = (d.trims & kTwoTone) ? sc : m;
  const Rgb trim = (d.trims & kTwoTone) ? m : sc;
  // The skirt begins 4 units above the waist while the bodice reaches 14 below it. That 18-unit
  // overlap hides the join, because the bodice is painted second.
  SkirtCut cut{d.skirt, kWaist - 4, d.hemY, d.hemHalf};
  // Must come before drawSkirt, which covers the tops of the petals.
  if (d.trims & kPetals) petalHem(cr, cut, s::lighter(m, 0.3));
  drawSkirt(cr, cut, fabricFor(d.skirtPrint, skirtColour, it), trim);
  // A slit is just a drawn line, not a cut in the skirt. It climbs 45% of the way from hem to
  // waist and leans inwards: with hemHalf 150 it goes from 82.5 to 63 units right of centre.
  if (d.trims & kSlit) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + d.hemHalf * 0.55, d.hemY + 10);
    cairo_line_to(cr, kCx + d.hemHalf * 0.42, d.hemY - (d.hemY - kWaist) * 0.45);
    s::setOutline(cr, s::kThinLineWidth + 1);
    cairo_stroke(cr);
  }
  if (d.trims & kLaceHem) hemLace(cr, kCx - d.hemHalf + 8, kCx + d.hemHalf - 8, d.hemY + 10, w);
  if (d.trims & kFrillHem) hemFrill(cr, kCx - d.hemHalf + 2, kCx + d.hemHalf - 2, d.hemY + 12, 28, trim);
  if (d.trims & kRagged) raggedHem(cr, kCx - d.hemHalf + 4, kCx + d.hemHalf - 4, d.hemY + 8, skirtColour);
  // The apron's top edge lies at kWaist + 10, so the bodice, ending at kWaist + 14, later covers
  // it. Its lower edge follows hemY and stays 40 to 60 units above the hem, leaving the skirt's
  // own hem visible.
  if (d.trims & kApron) {
    flat(cr, [&](cairo_t* k) {
      smoothPath(k, {corner(kCx - 70, kWaist + 10), corner(kCx + 70, kWaist + 10), {kCx + 92, d.hemY - 60},
                     {kCx, d.hemY - 40}, {kCx - 92, d.hemY - 60}});
    }, w);
    hemLace(cr, kCx - 88, kCx + 88, d.hemY - 50, w);
  }

  // This cut is kept in a variable because the cuffs, neon trim, neck bow and gem are placed from
  // it too, so they follow the same neckline and sleeves as the painted torso.
  TorsoCut top{.neck = d.neck, .sleeve = d.sleeve, .hemY = kWaist + 14, .ease = 6, .flare = 0};
  Fabric bodice = fabricFor(d.bodice, m, it);
  drawTorso(cr, top, bodice, bodice);
  // Only these three sleeve shapes get cuffs; a new gathered or full-length sleeve would have to
  // be added here.
  if (d.sleeve == Sleeve::Puff || d.sleeve == Sleeve::Puffy || d.sleeve == Sleeve::Long) drawCuffs(cr, top, trim);
  // The same diagonal is laid twice: first as a 14-unit band in the trim colour, then as a thin
  // outline over it. Neck::Wrap alone does not bring this band, so a row has to set the flag.
  if (d.trims & kCrossCollar) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 40, 600);
    cairo_line_to(cr, kCx + 34, kWaist - 20);
    s::detailLine(cr, trim, 14);
    cairo_move_to(cr, kCx - 40, 600);
    cairo_line_to(cr, kCx + 34, kWaist - 20);
    s::setOutline(cr, s::kThinLineWidth);
    cairo_stroke(cr);
  }
  // These two collars follow from the neck shape itself and need no flag, unlike the collars
  // below.
  if (d.neck == Neck::Mandarin) mandarinCollar(cr, m, ac);
  if (d.neck == Neck::Turtle) turtleCollar(cr, m);
  if (d.trims & kPeterPan) peterPanCollar(cr, w, d.motif, ac);
  if (d.trims & kSailor) sailorCollar(cr, trim, w, ac);
  if (d.trims & kFrillCollar) frillCollar(cr, w);
  if (d.trims & kButtons) buttons(cr, kCx, 672, kWaist - 20, 3, ac);
  if (d.trims & kFrogs) frogButtons(cr, kCx - 36, 625, 700, 3, ac);
  if (d.trims & kLacing) lacing(cr, kCx, 672, kWaist - 10, 14, ac);
  // The zip starts 80 units higher on a turtleneck, so that it runs up into the raised collar.
  if (d.trims & kZip) zipper(cr, kCx, d.neck == Neck::Turtle ? 560 : 640, kWaist + 10, it.metal);
  if (d.trims & kHarness) harness(cr, s::hex(0x1b1b2a), it.metal);
  // Nine pearls 16 units apart run from kCx - 64 to kCx + 64, alternating between y 668 and 674
  // for a slight zigzag.
  if (d.trims & kPearls)
    for (int i = 0; i < 9; ++i) pearl(cr, kCx - 64 + i * 16, 668 + (i % 2) * 6, 7);
  if (d.trims & kNeon) neonTrim(cr, top, it.glow);
  // Waist pieces come after the bodice so that they wrap over it. Their half width is the torso's
  // at the waist plus 8 or 10 units, which makes them stick out a little on both sides.
  if (d.trims & kObi) sash(cr, kWaist, torsoHalfWidth(kWaist) + 10, 58, trim, ac);
  if (d.trims & kSash) sash(cr, kWaist + 6, torsoHalfWidth(kWaist) + 8, 26, trim, trim);
  if (d.trims & kBelt) belt(cr, kWaist + 6, torsoHalfWidth(kWaist) + 8, 22, s::darker(it.dark, 0.1), it.metal);
  // Studs share the belt's centre height, kWaist + 6, and must follow it to show on the leather
  // when a row sets both.
  if (d.trims & kStuds) studRow(cr, kCx - 70, kWaist + 6, kCx + 70, kWaist + 6, 7, 6, it.metal);
  if (d.trims & kChain) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 80, kWaist + 24);
    // Both control points lie at kWaist + 100, but the curve only sags to about kWaist + 81 at its
    // middle.
    cairo_curve_to(cr, kCx - 40, kWaist + 100, kCx + 40, kWaist + 100, kCx + 100, kWaist + 24);
    // The save and restore keep the dash pattern, which stands for the links, from leaking into
    // later strokes. Cairo does not save the path with the state, so the curve built above is
    // still there to be stroked.
    cairo_save(cr);
    const double dash[] = {12, 6};
    cairo_set_dash(cr, dash, 2, 0);
    s::detailLine(cr, it.metal, 7);
    cairo_restore(cr);
  }
  if (d.trims & kBackBow) s::bow(cr, kCx + 70, kWaist + 6, 80, trim);
  // Measured from the actual neckline, so the bow moves down with a deeper neck. The gem below
  // does the same, hanging 26 units lower.
  if (d.trims & kNeckBow) neckBow(cr, necklineDepth(top) + 4, 62, ac);
  if (d.trims & kGem) gem(cr, kCx, necklineDepth(top) + 30, 16, it.glow);
  // Skipped with a Peter Pan collar, which has already received the motif, so it does not appear a
  // second time on the chest.
  if (d.trims & kMotif && !(d.trims & kPeterPan)) motif(cr, d.motif, kCx, 720, 56, ac, w);
  if (d.trims & kTwinkles) {
    Rng rng = rngFor(it, "twinkles");
    for (int i = 0; i < 9; ++i) {
      // The height is drawn first because the skirt's width there limits how far sideways the
      // twinkle may go. The 0.85 factor keeps it away from the side edges. The range needs a hem
      // more than 90 units below the waist.
      const double y = rng.range(kWaist + 60, d.hemY - 30);
      const double half = skirtHalfAt(cut, y) * 0.85;
      s::twinkle(cr, kCx + rng.range(-half, half), y, rng.range(7, 13), s::withAlpha(s::kWhite, 0.95));
    }
  }
}

// Used for any theme without a table of its own and picked by it.index. A row's position decides
// which item wears it, so reordering rows changes existing dresses.
const DressDesign kEveryday[] = {
    {Neck::Square, Sleeve::Puff, Skirt::ALine, kShort + 20, 185, Print::Plain, Print::Plain, kSash | kBackBow},
    {Neck::Crew, Sleeve::Short, Skirt::Pleated, kShort + 10, 180, Print::Plain, Print::Plain, kSailor},
    {Neck::Scoop, Sleeve::Strap, Skirt::Circle, kKnee - 30, 230, Print::Dots, Print::Dots, kBelt},
    {Neck::Crew, Sleeve::Puff, Skirt::Circle, kKnee - 20, 230, Print::Plain, Print::Plain, kPeterPan | kButtons | kApron},
    {Neck::Halter, Sleeve::None, Skirt::ALine, kKnee, 210, Print::Flowers, Print::Flowers, kSash},
    {Neck::V, Sleeve::Elbow, Skirt::Wrap, kKnee - 10, 190, Print::Plain, Print::Plain, kBelt},
    {Neck::Strapless, Sleeve::None, Skirt::Tutu, kShort, 220, Print::Plain, Print::Plain, kTwoTone | kGem | kTwinkles},
    {Neck::Boat, Sleeve::Short, Skirt::ALine, kShort + 30, 190, Print::Stripes, Print::Stripes, kSash},
    {Neck::OffShoulder, Sleeve::Short, Skirt::Tiered, kKnee - 10, 210, Print::Plain, Print::Plain, kTwoTone},
    {Neck::Square, Sleeve::Strap, Skirt::Pleated, kShort + 20, 185, Print::Plaid, Print::Plaid, kButtons},
    {Neck::Crew, Sleeve::Long, Skirt::Straight, kKnee, 150, Print::Plain, Print::Plain, kPeterPan | kBelt},
    {Neck::Scoop, Sleeve::Cap, Skirt::Bubble, kShort + 10, 180, Print::Hearts, Print::Hearts, kNeckBow},
    {Neck::Halter, Sleeve::None, Skirt::Mermaid, kLong, 210, Print::Plain, Print::Plain, kGem},
    {Neck::Square, Sleeve::Puffy, Skirt::Circle, kKnee - 40, 235, Print::Checks, Print::Checks, kLaceHem | kNeckBow},
    {Neck::V, Sleeve::Short, Skirt::ALine, kLong - 40, 220, Print::Flowers, Print::Flowers, kButtons | kSash},
    {Neck::Crew, Sleeve::Puff, Skirt::Tutu, kShort, 225, Print::Stars, Print::Plain, kTwoTone | kFrillCollar},
    {Neck::Scoop, Sleeve::Strap, Skirt::Tiered, kLong - 30, 230, Print::Plain, Print::Dots, kLaceHem},
    {Neck::Mandarin, Sleeve::Cap, Skirt::Pencil, kKnee, 120, Print::Plain, Print::Plain, kFrogs | kSlit},
};

// Mandarin rows pair with kFrogs, and Wrap rows with kCrossCollar and kObi, since the neck shape
// does not add those details by itself.
const DressDesign kAsian[] = {
    {Neck::Mandarin, Sleeve::Cap, Skirt::Straight, kLong, 150, Print::Flowers, Print::Flowers, kFrogs | kSlit},
    {Neck::Wrap, Sleeve::Bell, Skirt::Straight, kLong, 190, Print::Sakura, Print::Sakura, kCrossCollar | kObi | kBackBow},
    {Neck::Mandarin, Sleeve::None, Skirt::Pencil, kKnee, 124, Print::Plain, Print::Plain, kFrogs | kSlit | kMotif, Motif::Gem},
    {Neck::Wrap, Sleeve::Puffy, Skirt::Pleated, kKnee - 20, 210, Print::Plain, Print::Waves, kCrossCollar | kObi | kTwoTone},
    {Neck::Mandarin, Sleeve::Short, Skirt::ALine, kKnee - 30, 200, Print::Sakura, Print::Sakura, kFrogs | kSash},
    {Neck::Wrap, Sleeve::Bell, Skirt::Tutu, kShort, 225, Print::Sakura, Print::Plain, kCrossCollar | kObi | kTwoTone},
    {Neck::Mandarin, Sleeve::Puff, Skirt::Tiered, kKnee, 215, Print::Plain, Print::Plain, kFrogs | kTwoTone},
    {Neck::Wrap, Sleeve::Long, Skirt::Mermaid, kLong, 220, Print::Waves, Print::Waves, kCrossCollar | kObi},
    {Neck::Mandarin, Sleeve::None, Skirt::Circle, kShort + 20, 220, Print::Flowers, Print::Plain, kFrogs | kTwoTone | kLaceHem},
    {Neck::Wrap, Sleeve::Bell, Skirt::Ballgown, kLong, 270, Print::Sakura, Print::Sakura, kCrossCollar | kObi | kBackBow},
};

// Bodice and skirt prints often differ here. The strapless row, for example, has a checked bodice
// in the main colour over a plain skirt in the second, with neon lines in the glow colour.
const DressDesign kCyber[] = {
    {Neck::Turtle, Sleeve::None, Skirt::Pencil, kShort + 10, 120, Print::Plain, Print::Circuit, kNeon | kZip},
    {Neck::Halter, Sleeve::None, Skirt::Pleated, kShort, 180, Print::Pinstripes, Print::Pinstripes, kHarness | kBelt},
    {Neck::Mandarin, Sleeve::Long, Skirt::ALine, kShort + 30, 185, Print::Circuit, Print::Plain, kZip | kNeon},
    {Neck::Strapless, Sleeve::None, Skirt::Bubble, kShort, 185, Print::Checks, Print::Plain, kTwoTone | kNeon},
    {Neck::Square, Sleeve::Strap, Skirt::Tutu, kShort, 220, Print::Plain, Print::Fishnet, kStuds | kTwoTone},
    {Neck::Turtle, Sleeve::Long, Skirt::Mermaid, kLong, 200, Print::Fishnet, Print::Plain, kNeon},
    {Neck::V, Sleeve::Short, Skirt::Wrap, kKnee - 20, 180, Print::Plain, Print::Circuit, kBelt | kMotif, Motif::Bolt},
    {Neck::Halter, Sleeve::None, Skirt::Tiered, kShort + 40, 200, Print::Plain, Print::Plain, kTwoTone | kHarness},
    {Neck::Mandarin, Sleeve::Cap, Skirt::Straight, kKnee, 140, Print::Plain, Print::Pinstripes, kZip | kSlit},
    {Neck::Crew, Sleeve::Puff, Skirt::Circle, kShort + 10, 225, Print::Circuit, Print::Circuit, kNeon | kBelt},
};

// In the first row the skirt's plaid takes its ink from the item's second colour, and the chain is
// painted after the belt so that it hangs in front.
const DressDesign kRock[] = {
    {Neck::V, Sleeve::None, Skirt::Pleated, kShort, 180, Print::Leather, Print::Plaid, kBelt | kChain},
    {Neck::Halter, Sleeve::None, Skirt::Tutu, kShort, 220, Print::Plain, Print::Plain, kTwoTone | kStuds},
    {Neck::Crew, Sleeve::Short, Skirt::ALine, kShort - 10, 175, Print::Plain, Print::Plain, kRagged | kMotif, Motif::Skull},
    {Neck::Square, Sleeve::Strap, Skirt::Bubble, kShort, 180, Print::Checks, Print::Checks, kBelt},
    {Neck::Strapless, Sleeve::None, Skirt::Mermaid, kLong, 205, Print::Leather, Print::Leather, kLacing | kStuds},
    {Neck::Turtle, Sleeve::Long, Skirt::Pencil, kShort + 20, 122, Print::Fishnet, Print::Leather, kZip | kBelt},
    {Neck::V, Sleeve::Cap, Skirt::Tiered, kShort + 40, 205, Print::Plain, Print::Lightning, kTwoTone | kChain},
    {Neck::Boat, Sleeve::Elbow, Skirt::Wrap, kShort + 20, 180, Print::Stripes, Print::Plain, kBelt | kStuds},
    {Neck::Scoop, Sleeve::Strap, Skirt::Circle, kShort + 10, 225, Print::Stars, Print::Stars, kRagged},
    {Neck::Halter, Sleeve::None, Skirt::Pleated, kShort - 10, 175, Print::Leather, Print::Plaid, kLacing | kChain | kStuds},
};

// The Heart and Star rows set kPeterPan without kMotif, so their emblems go to the collar and not
// to the chest.
const DressDesign kSweet[] = {
    {Neck::Square, Sleeve::Puffy, Skirt::Ballgown, kLong, 280, Print::Plain, Print::Plain, kPearls | kLaceHem},
    {Neck::OffShoulder, Sleeve::Puff, Skirt::Tutu, kShort + 20, 235, Print::Plain, Print::Stars, kTwinkles | kGem},
    {Neck::Crew, Sleeve::Puff, Skirt::Tiered, kKnee, 225, Print::Hearts, Print::Plain, kPeterPan | kTwoTone | kBackBow, Motif::Heart},
    {Neck::Strapless, Sleeve::None, Skirt::Circle, kKnee - 20, 240, Print::Plain, Print::Dots, kLacing | kFrillHem},
    {Neck::Scoop, Sleeve::Short, Skirt::Bubble, kShort + 20, 190, Print::Dots, Print::Dots, kNeckBow | kSash},
    {Neck::Square, Sleeve::Puff, Skirt::Circle, kKnee - 40, 235, Print::Checks, Print::Checks, kApron | kNeckBow},
    {Neck::Halter, Sleeve::None, Skirt::Ballgown, kLong, 275, Print::Plain, Print::Plain, kTwoTone | kTwinkles | kGem},
    {Neck::Boat, Sleeve::Puffy, Skirt::Pleated, kKnee - 30, 205, Print::Stripes, Print::Plain, kSailor},
    {Neck::Square, Sleeve::Strap, Skirt::Tutu, kShort + 10, 230, Print::Hearts, Print::Plain, kTwoTone | kBackBow},
    {Neck::Crew, Sleeve::Puffy, Skirt::ALine, kKnee, 220, Print::Flowers, Print::Flowers, kFrillCollar | kLaceHem},
    {Neck::OffShoulder, Sleeve::Puff, Skirt::Mermaid, kLong, 215, Print::Plain, Print::Stars, kPearls},
    {Neck::Scoop, Sleeve::Cap, Skirt::Tiered, kLong - 20, 235, Print::Plain, Print::Plain, kTwoTone | kSash | kBackBow},
    {Neck::Square, Sleeve::Puff, Skirt::Bubble, kShort + 20, 195, Print::Plaid, Print::Plaid, kButtons | kNeckBow},
    {Neck::Strapless, Sleeve::None, Skirt::Ballgown, kLong, 280, Print::Dots, Print::Plain, kLacing | kTwinkles},
    {Neck::Crew, Sleeve::Short, Skirt::Circle, kKnee - 10, 240, Print::Plain, Print::Hearts, kPeterPan | kTwoTone, Motif::Star},
    {Neck::V, Sleeve::Bell, Skirt::ALine, kLong - 30, 230, Print::Flowers, Print::Flowers, kSash | kGem},
    {Neck::Square, Sleeve::Puffy, Skirt::Tutu, kShort, 235, Print::Stars, Print::Plain, kTwoTone | kFrillHem | kNeckBow},
    {Neck::Halter, Sleeve::None, Skirt::Circle, kKnee - 30, 235, Print::Plain, Print::Flowers, kTwoTone | kSash},
    {Neck::OffShoulder, Sleeve::Puffy, Skirt::Tiered, kKnee, 230, Print::Plain, Print::Plain, kLaceHem | kBackBow},
    {Neck::Crew, Sleeve::Puff, Skirt::Ballgown, kLong, 275, Print::Hearts, Print::Hearts, kFrillCollar | kPearls | kTwinkles},
};

// All rows carry twinkles, and the petal rows reach below their stated hem: the first ends at
// kShort + 20, but its petal tips hang to kShort + 68.
const DressDesign kFairy[] = {
    {Neck::Strapless, Sleeve::None, Skirt::Tutu, kShort + 20, 230, Print::Plain, Print::Plain, kPetals | kTwinkles | kGem},
    {Neck::OffShoulder, Sleeve::Puff, Skirt::Ballgown, kLong, 270, Print::Plain, Print::Stars, kTwinkles | kPearls},
    {Neck::Halter, Sleeve::None, Skirt::Circle, kKnee - 20, 235, Print::Plain, Print::Plain, kPetals | kTwinkles | kSash},
    {Neck::Square, Sleeve::Puffy, Skirt::Tiered, kKnee, 230, Print::Flowers, Print::Plain, kTwinkles | kLaceHem},
    {Neck::Scoop, Sleeve::Cap, Skirt::Mermaid, kLong, 215, Print::Plain, Print::Plain, kPetals | kTwinkles | kGem},
};

}  // namespace

// Themes with their own table pick by it.variant, while the default picks by it.index. A new theme
// falls back to the everyday designs until it gets a case here.
void drawDress(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::Asian: drawDesign(cr, pick(kAsian, it.variant), it); break;
    case Theme::Cyberpunk: drawDesign(cr, pick(kCyber, it.variant), it); break;
    case Theme::RockStar: drawDesign(cr, pick(kRock, it.variant), it); break;
    case Theme::Sweet: drawDesign(cr, pick(kSweet, it.variant), it); break;
    case Theme::Fairy: drawDesign(cr, pick(kFairy, it.variant), it); break;
    default: drawDesign(cr, pick(kEveryday, it.index), it); break;
  }
}

// Ties the category name to drawDress, wrapped by oneDrawing. allCategories() gathers this record
// with the others, and the family registration hands it to addCategory.
CategoryArt dressesArt() {
  return {"vestido", 18, {180, 560, 640, 820}, oneDrawing(drawDress)};
}

}  // namespace artgen::clothes

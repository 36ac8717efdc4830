// Earrings hang at the sides of the head, glasses sit on the eye line,
// necklaces round the neck under the chin and bags at the left hip, where the
// hand (drawn above this layer) holds their handle.

#include "clothes/accessories.h"

#include <cmath>

#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;
constexpr double kPi = 3.14159265358979323846;

// ---- Earrings -------------------------------------------------------------------
enum class Charm { Stud, Hoop, Heart, Star, Pearl, Moon, Cherry, Tassel, Bell, Gem, Bow, Flower, Drop, Strawberry, Cross, Bolt, Feather, Chain };

// Draws one charm hanging from (x, y), the point on the ear; y grows downwards, so the offsets
// place each shape below it. The hoop, for instance, is centred at y + 18 with radius 17, which
// puts its top at y + 1, right under the ear. Sizes here are before the 1.6 enlargement in
// drawEarrings.
void charm(cairo_t* cr, Charm c, double x, double y, const Item& it) {
  const Rgb m = it.main, mt = it.metal, g = it.glow, ac = it.accent;
  switch (c) {
    case Charm::Stud: gem(cr, x, y + 4, 12, m); break;
    case Charm::Hoop:
      cairo_new_path(cr);
      cairo_arc(cr, x, y + 18, 17, 0, 2 * kPi);
      s::cord(cr, mt, 5, 11);
      break;
    case Charm::Heart: heartCharm(cr, x, y + 20, 26, m); break;
    case Charm::Star: starCharm(cr, x, y + 20, 28, m); break;
    case Charm::Pearl: pearl(cr, x, y + 18, 11); break;
    case Charm::Moon: moon(cr, x, y + 20, 16, m); break;
    case Charm::Cherry: cherries(cr, x, y + 16, 14); break;
    case Charm::Strawberry: strawberry(cr, x, y + 20, 14); break;
    case Charm::Tassel:
      // Five strands fan out from one point to x - 10 through x + 10. The gem comes after them so
      // that it lies over the spot where they meet.
      for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 10);
        cairo_line_to(cr, x + i * 5, y + 50);
        s::detailLine(cr, m, 5);
      }
      gem(cr, x, y + 8, 7, ac);
      break;
    case Charm::Bell: bell(cr, x, y + 18, 13, mt); break;
    case Charm::Gem: gem(cr, x, y + 22, 13, g); break;
    case Charm::Bow: s::bow(cr, x, y + 14, 30, m); break;
    case Charm::Flower: sakura(cr, x, y + 14, 15, m, ac); break;
    case Charm::Drop:
      cairo_new_path(cr);
      cairo_move_to(cr, x, y + 4);
      cairo_curve_to(cr, x + 16, y + 26, x + 14, y + 42, x, y + 42);
      cairo_curve_to(cr, x - 14, y + 42, x - 16, y + 26, x, y + 4);
      s::fillAndOutline(cr, m, s::kThinLineWidth);
      s::sparkle(cr, x - 4, y + 30, 4);
      break;
    case Charm::Cross: cross(cr, x, y + 20, 26, m, true); break;
    case Charm::Bolt: bolt(cr, x, y + 20, 30, m, true); break;
    case Charm::Feather:
      cairo_new_path(cr);
      cairo_move_to(cr, x, y + 6);
      cairo_curve_to(cr, x - 14, y + 24, x - 8, y + 54, x, y + 64);
      cairo_curve_to(cr, x + 10, y + 50, x + 12, y + 24, x, y + 6);
      s::fillAndOutline(cr, m, s::kThinLineWidth);
      break;
    case Charm::Chain:
      // Links are centred 12 apart, at y + 8, y + 20 and y + 32, and the heart follows at y + 50
      // on top of the chain's lower end.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        s::ellipse(cr, x, y + 8 + i * 12, 4, 6);
        s::cord(cr, mt, 2.5, 6);
      }
      heartCharm(cr, x, y + 50, 18, m);
      break;
  }
}

void drawEarrings(cairo_t* cr, const Item& it) {
  static const Charm charms[] = {Charm::Stud, Charm::Hoop, Charm::Heart, Charm::Star, Charm::Pearl, Charm::Moon,
                                 Charm::Cherry, Charm::Tassel, Charm::Bell, Charm::Gem, Charm::Bow, Charm::Flower,
                                 Charm::Drop, Charm::Strawberry, Charm::Cross, Charm::Bolt, Charm::Feather, Charm::Chain};
  // The item's index chooses the charm through this table, so moving an entry changes which
  // earring an existing index draws.
  const Charm c = pick(charms, it.index);
  bothSides(cr, [&] {
    const double x = a::kEarringLeft.x, y = a::kEarringLeft.y;
    // Drawn a size up from the charm kit, so they read at the size of the head.
    cairo_save(cr);
    // Scales about the ear point: (x, y) stays where it is, while a point at y + 10 lands at y +
    // 16. Line widths set in cairo grow with the transform too.
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.6, 1.6);
    cairo_translate(cr, -x, -y);
    // Studs and hoops sit directly on the ear; the other charms get a short metal link down to y +
    // 10. It is drawn first so that the round post covers its upper end.
    if (c != Charm::Stud && c != Charm::Hoop) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 10);
      s::detailLine(cr, it.metal, 4);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    s::fillAndOutline(cr, it.metal, 2.5);
    charm(cr, c, x, y, it);
    cairo_restore(cr);
  });
}

// ---- Glasses --------------------------------------------------------------------
enum class Frame { Round, Square, Cat, Heart, Star, Visor, Shield, Hex, Monocle, Aviator, Flame };

struct GlassesDesign {
  Frame frame;
  double tint;   // lens opacity
  // On a visor or shield this adds a glowing bar and a row of small marks, on separate lenses a
  // glowing rim. The monocle's scanner line does not depend on it.
  bool neon;
};

// Only adds the outline to the current path; the caller starts the path and paints it. `left`
// turns the cat frame's raised corner outwards: cx - 82 for the left lens, cx + 82 for the right.
// Visor and Shield add nothing here, because drawGlasses builds them as one piece across both
// eyes.
void lensPath(cairo_t* cr, Frame f, double cx, double cy, bool left) {
  switch (f) {
    case Frame::Round: case Frame::Monocle: s::ellipse(cr, cx, cy, 68, 60); break;
    case Frame::Square: s::roundedRect(cr, cx - 74, cy - 54, 148, 108, 22); break;
    case Frame::Cat: {
      const double o = left ? -1 : 1;
      smoothPath(cr, {corner(cx + o * 82, cy - 62), {cx, cy - 50}, {cx - o * 70, cy - 28}, {cx - o * 60, cy + 40}, {cx, cy + 52}, {cx + o * 66, cy + 20}});
      break;
    }
    case Frame::Heart: s::heart(cr, cx, cy - 6, 150); break;
    case Frame::Star: s::star(cr, cx, cy, 86, 42, 5, 0); break;
    case Frame::Hex: {
      // Corners lie at 30, 90, 150 degrees and so on. The first is about (cx + 64, cy + 33) and
      // the second (cx, cy + 66), so the hexagon stands on a point and has upright sides.
      for (int i = 0; i < 6; ++i) {
        const double t = kPi / 6 + i * kPi / 3;
        if (i == 0) cairo_move_to(cr, cx + 74 * std::cos(t), cy + 66 * std::sin(t));
        else cairo_line_to(cr, cx + 74 * std::cos(t), cy + 66 * std::sin(t));
      }
      cairo_close_path(cr);
      break;
    }
    case Frame::Aviator:
      smoothPath(cr, {corner(cx - 74, cy - 46), corner(cx + 74, cy - 46), {cx + 70, cy + 20}, {cx + 20, cy + 58}, {cx - 40, cy + 46}, {cx - 72, cy}});
      break;
    case Frame::Flame: {
      const double o = left ? -1 : 1;
      smoothPath(cr, {corner(cx - 70, cy - 40), corner(cx - 40, cy - 70), corner(cx - 10, cy - 46), corner(cx + 20, cy - 78), corner(cx + 44, cy - 44),
                      corner(cx + 74 * o * o, cy - 60), {cx + 70, cy + 20}, {cx, cy + 54}, {cx - 66, cy + 24}});
      break;
    }
    default: break;
  }
}

// Works from back to front: temples, tinted lens, highlight, rim, then neon. A design is either a
// single visor or shield, which returns early, or separate lenses joined by a bridge, with the
// monocle as the one-lens case.
void drawGlasses(cairo_t* cr, const GlassesDesign& d, const Item& it) {
  const Rgb frameColour = it.theme == Theme::RockStar ? it.main : s::darker(it.main, 0.1);
  const Rgb lens = it.theme == Theme::Cyberpunk ? it.glow : it.second;
  const double y = a::kGlassesY;
  // Temples reaching back to the sides of the head (a monocle has only its own).
  for (double side : {-1.0, 1.0}) {
    if (d.frame == Frame::Monocle && side > 0) continue;
    cairo_new_path(cr);
    // The inner end is 160 from the centre line, well inside a visor that reaches 200, so no gap
    // opens between the two. That is why the temples are drawn before the lenses.
    cairo_move_to(cr, kCx + side * 160, y - 30);
    cairo_line_to(cr, kCx + side * 236, y - 40);
    s::cord(cr, frameColour, 6, 14);
  }
  if (d.frame == Frame::Visor || d.frame == Frame::Shield) {
    // Kept as a function because the same outline is needed three times: for the tint, for the
    // highlight and for the line around it. cairo_fill clears the path, so it has to be traced
    // afresh each time.
    const Shape visor = [&](cairo_t* k) {
      if (d.frame == Frame::Visor) {
        smoothPath(k, {corner(kCx - 200, y - 56), {kCx, y - 66}, corner(kCx + 200, y - 56), corner(kCx + 190, y + 40), {kCx, y + 30}, corner(kCx - 190, y + 40)});
      } else {
        smoothPath(k, {corner(kCx - 196, y - 40), {kCx, y - 80}, corner(kCx + 196, y - 40), {kCx + 150, y + 50}, {kCx + 30, y + 40}, corner(kCx, y + 14),
                       {kCx - 30, y + 40}, {kCx - 150, y + 50}});
      }
    };
    cairo_new_path(cr);
    visor(cr);
    s::setColor(cr, s::withAlpha(lens, d.tint));
    cairo_fill(cr);
    s::highlight(cr, visor, kCx - 90, y - 30, 80, 20, 0.6);
    cairo_new_path(cr);
    visor(cr);
    s::setOutline(cr);
    cairo_stroke(cr);
    if (d.neon) {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 170, y - 10);
      cairo_line_to(cr, kCx + 170, y - 10);
      neon(cr, it.glow, 5);
      // Five marks, 12 wide and 20 apart, from kCx + 60 to kCx + 152, which stays inside the lens.
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        s::roundedRect(cr, kCx + 60 + i * 20, y + 8, 12, 8, 2);
        s::setColor(cr, s::withAlpha(it.accent, 0.9));
        cairo_fill(cr);
      }
    }
    // The single piece covers both eyes, so the separate lenses and the bridge below must not be
    // drawn as well.
    return;
  }
  for (double side : {-1.0, 1.0}) {
    if (d.frame == Frame::Monocle && side > 0) {
      // One eyepiece with a scanner line; the other eye stays bare.
      continue;
    }
    // The right lens takes its centre by mirroring the left eye, so moving kEyeLeft keeps the pair
    // symmetrical.
    const double cx = side < 0 ? a::kEyeLeft.x : anatomy::mirrorX(a::kEyeLeft.x);
    const Shape l = [&](cairo_t* k) { lensPath(k, d.frame, cx, y, side < 0); };
    cairo_new_path(cr);
    l(cr);
    s::setColor(cr, s::withAlpha(lens, d.tint));
    cairo_fill(cr);
    s::highlight(cr, l, cx - 26, y - 24, 30, 16, 0.65);
    cairo_new_path(cr);
    l(cr);
    // The rim goes over the tint and the highlight to cover their edges; the neon then follows the
    // same outline once more.
    s::cord(cr, frameColour, 8, 16);
    if (d.neon) {
      cairo_new_path(cr);
      l(cr);
      neon(cr, it.glow, 4);
    }
  }
  if (d.frame != Frame::Monocle) {
    cairo_new_path(cr);
    // Both ends start 66 from the eye centres, towards the nose. A square lens has its edge at 74,
    // so the bridge overlaps it by 8 and looks attached.
    cairo_move_to(cr, a::kEyeLeft.x + 66, y - 16);
    cairo_curve_to(cr, kCx - 16, y - 30, kCx + 16, y - 30, anatomy::mirrorX(a::kEyeLeft.x) - 66, y - 16);
    s::cord(cr, frameColour, 6, 14);
  } else {
    cairo_new_path(cr);
    // The scanner line runs 40 to each side of the left eye's centre, the only eye with a lens in
    // this design.
    cairo_move_to(cr, a::kEyeLeft.x - 40, y + 10);
    cairo_line_to(cr, a::kEyeLeft.x + 40, y + 10);
    neon(cr, it.accent, 3);
  }
}

// Serves each theme except RockStar. glassesArt picks by variant, so the order of the rows is part
// of which item looks like what; the same holds for the rock table below.
const GlassesDesign kCyberGlasses[] = {
    {Frame::Visor, 0.55, true},  {Frame::Hex, 0.5, true},    {Frame::Shield, 0.6, false}, {Frame::Monocle, 0.55, true},
    {Frame::Square, 0.6, true},  {Frame::Visor, 0.7, false}, {Frame::Round, 0.5, true},   {Frame::Shield, 0.45, true},
    {Frame::Hex, 0.7, false},    {Frame::Cat, 0.5, true},
};
const GlassesDesign kRockGlasses[] = {
    {Frame::Star, 0.8, false}, {Frame::Heart, 0.75, false}, {Frame::Aviator, 0.85, false}, {Frame::Round, 0.9, false}, {Frame::Flame, 0.8, false},
};

// Three little dots in a row (bandana print).
void dots(cairo_t* cr, double cx, double cy, Rgb c) {
  // The outer dots sit 6 higher than the middle one. With cy at 620 the heights are 614, 620 and
  // 614, a shallow V that suits the bandana's pointed cloth.
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + i * 22, cy + std::abs(i) * -6, 5, 0, 2 * kPi);
    s::setColor(cr, c);
    cairo_fill(cr);
  }
}

// ---- Necklaces -----------------------------------------------------------------
enum class Neckwear { Choker, Pearls, Pendant, Ribbon, Lace, Spikes, Chain, Scarf, Bandana, BowTie, Lei, Layered, ORing, Collar };

struct NecklaceDesign {
  Neckwear kind;
  // Drawn only when the kind leaves a hanging height in drawNecklace and `bell` is off. Scarf,
  // Bandana, BowTie, Lei and Collar set that height to 0 and so show no pendant.
  Motif pendant;
  // Takes the place of the pendant. The bell is placed from the hanging height without a test for
  // 0, so pair it only with kinds that have one, as the tables do with Choker and Ribbon.
  bool bell = false;
};

// A curved band round the neck whose lower edge repeats the upper one `h` further down. With h at
// 18 the middle of the lower edge is aimed at 604, and the Choker case hangs its pendant just
// below, from 608.
void chokerBand(cairo_t* cr, double h, Rgb c) {
  flat(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(kCx - 40, 578), {kCx, 586}, corner(kCx + 40, 578), corner(kCx + 41, 578 + h), {kCx, 586 + h}, corner(kCx - 41, 578 + h)});
  }, c);
}

// Two mirrored curves from neck side to neck side, meeting level at the lowest point, 592 + depth.
// A depth of 64 bottoms out at 656, which is why the Pendant case hangs from 660. Change a depth
// and the matching `py` has to follow.
void chainArc(cairo_t* cr, double depth, Rgb c, double width = 5, bool beads = false) {
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 40, 592);
  cairo_curve_to(cr, kCx - 44, 592 + depth * 0.7, kCx - 20, 592 + depth, kCx, 592 + depth);
  cairo_curve_to(cr, kCx + 20, 592 + depth, kCx + 44, 592 + depth * 0.7, kCx + 40, 592);
  if (beads) {
    cairo_save(cr);
    // Tiny dashes with gaps of 14 break the cord into separate beads. The dash pattern belongs to
    // cairo's saved state, so the restore keeps it from breaking up later strokes. Beads use their
    // own fixed widths; `width` applies to plain chains.
    const double dash[] = {0.1, 14};
    cairo_set_dash(cr, dash, 2, 0);
    s::cord(cr, c, 9, 14);
    cairo_restore(cr);
    return;
  }
  s::cord(cr, c, width, width + 5);
}

void drawNecklace(cairo_t* cr, const NecklaceDesign& d, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, mt = it.metal, w = s::kWhite;
  // Each case sets this to match how low its own band or chain reaches. 0 means nothing hangs, and
  // the pendant or bell is centred 10 below the value.
  double py = 616;  // where a pendant hangs
  switch (d.kind) {
    case Neckwear::Choker: chokerBand(cr, 18, m); py = 608; break;
    case Neckwear::Pearls: chainArc(cr, 56, w, 6, true); py = 652; break;
    case Neckwear::Pendant: chainArc(cr, 64, mt, 4); py = 660; break;
    case Neckwear::Ribbon:
      chokerBand(cr, 14, m);
      s::bow(cr, kCx, 590, 56, m);
      py = 610;
      break;
    case Neckwear::Lace:
      chokerBand(cr, 16, m);
      s::lace(cr, kCx - 42, kCx + 42, 592, 14, w);
      py = 616;
      break;
    case Neckwear::Spikes:
      chokerBand(cr, 22, s::hex(0x2a2431));
      // Gives five spikes, at -30, -15, 0, 15 and 30; these steps are exact in floating point, so
      // the last one is not lost.
      for (double dx = -30; dx <= 30; dx += 15) spike(cr, kCx + dx, 602, 8, mt);
      py = 616;
      break;
    case Neckwear::Chain: chainArc(cr, 48, mt, 6); chainArc(cr, 76, mt, 4); py = 672; break;
    case Neckwear::Scarf:
      flat(cr, [&](cairo_t* k) {
        smoothPath(k, {corner(kCx - 62, 566), {kCx, 584}, corner(kCx + 62, 566), {kCx + 70, 620}, {kCx, 640}, {kCx - 70, 620}});
      }, m);
      flat(cr, [&](cairo_t* k) { smoothPath(k, {corner(kCx + 20, 610), corner(kCx + 56, 612), corner(kCx + 62, 720), corner(kCx + 30, 724)}); }, m);
      for (double y : {690.0, 706.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + 30, y);
        cairo_line_to(cr, kCx + 60, y);
        s::detailLine(cr, sc, 6);
      }
      py = 0;
      break;
    case Neckwear::Bandana:
      flat(cr, [&](cairo_t* k) { smoothPath(k, {corner(kCx - 64, 574), {kCx, 590}, corner(kCx + 64, 574), corner(kCx, 680)}); }, m);
      dots(cr, kCx, 620, sc);
      py = 0;
      break;
    case Neckwear::BowTie:
      chokerBand(cr, 10, m);
      s::bow(cr, kCx, 596, 80, sc);
      py = 0;
      break;
    case Neckwear::Lei:
      for (int i = 0; i <= 8; ++i) {
        // t runs from -1 to 1 in quarters and places nine flowers on a parabola: the ends at y
        // 600, the middle one (i = 4, t = 0) at 642. Even flowers take the second colour, so both
        // ends and the middle match.
        const double t = -1 + i / 4.0;
        const double x = kCx + t * 62, y = 600 + (1 - t * t) * 42;
        cairo_new_path(cr);
        s::flower(cr, x, y, 17, 5);
        s::fillAndOutline(cr, i % 2 ? m : sc, s::kThinLineWidth);
      }
      py = 0;
      break;
    case Neckwear::Layered:
      chokerBand(cr, 12, m);
      // The two chains bottom out at 638 and 672; the pendant hangs from the longer one, hence
      // 676.
      chainArc(cr, 46, mt, 3);
      chainArc(cr, 80, mt, 3, false);
      py = 676;
      break;
    case Neckwear::ORing:
      chokerBand(cr, 20, m);
      cairo_new_path(cr);
      // The ring spans 598 to 626, so it overlaps the lower edge of the band, which is near 606 in
      // the middle, and seems to hang from it. A pendant starts clear of it at 634.
      cairo_arc(cr, kCx, 612, 14, 0, 2 * kPi);
      s::cord(cr, mt, 5, 11);
      py = 634;
      break;
    case Neckwear::Collar:
      peterPanCollar(cr, w, Motif::None, ac);
      s::bow(cr, kCx, 612, 54, m);
      py = 0;
      break;
  }
  // A bell wins over a pendant. On a Pendant necklace the motif takes the main colour, since the
  // chain is metal and nothing else would show it; elsewhere the band or beads come first and the
  // motif takes the accent.
  if (d.bell) bell(cr, kCx, py + 10, 16, mt);
  else if (py > 0 && d.pendant != Motif::None) motif(cr, d.pendant, kCx, py + 10, 30, d.kind == Neckwear::Pendant ? m : ac, w);
}


const NecklaceDesign kEverydayNecklaces[] = {
    {Neckwear::Choker, Motif::Heart},  {Neckwear::Pearls, Motif::None},   {Neckwear::Pendant, Motif::Star},
    {Neckwear::Choker, Motif::None, true},  // the example character's cat bell
    {Neckwear::Ribbon, Motif::None},   {Neckwear::Lace, Motif::Gem},      {Neckwear::Scarf, Motif::None},
    {Neckwear::Pendant, Motif::Heart}, {Neckwear::Bandana, Motif::None},  {Neckwear::BowTie, Motif::None},
    {Neckwear::Lei, Motif::None},      {Neckwear::Layered, Motif::Moon},  {Neckwear::Chain, Motif::Star},
    {Neckwear::Collar, Motif::None},   {Neckwear::Pendant, Motif::Cherry}, {Neckwear::Choker, Motif::Strawberry},
    {Neckwear::Pearls, Motif::Heart},  {Neckwear::Ribbon, Motif::None, true},
};

// Used for catalogue items and picked by variant, whereas the everyday table is picked by index.
const NecklaceDesign kGothNecklaces[] = {
    {Neckwear::Choker, Motif::Bat},  {Neckwear::Lace, Motif::Cross},  {Neckwear::ORing, Motif::None},
    {Neckwear::Spikes, Motif::None}, {Neckwear::Layered, Motif::Moon}, {Neckwear::Ribbon, Motif::None, true},
    {Neckwear::Pendant, Motif::Heart}, {Neckwear::Chain, Motif::Cross}, {Neckwear::Choker, Motif::Skull},
    {Neckwear::Lace, Motif::Bat},
};

// ---- Bags -----------------------------------------------------------------------
enum class BagKind { Handbag, Crossbody, Heart, Bunny, Cat, Strawberry, Star, Basket, Tote, Shell, Cake, Backpack };

// Both control points lie at `top`, and such a curve climbs only three quarters of the way there.
// The handbag passes hy + 40 and hy - 30, so its handle peaks at hy - 12.5, just above the hand.
// Allow for this when changing `top`.
void handle(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, bottom);
  cairo_curve_to(cr, x0, top, x1, top, x1, bottom);
  s::cord(cr, c, 8, 15);
}

// A strap from the right shoulder to (x, y); `unscaled` is the drawing's
// transform before the bag was grown, so the strap starts at the shoulder
// whatever the bag's size.
void strap(cairo_t* cr, double x, double y, Rgb c, const cairo_matrix_t& unscaled) {
  // Carries the end point through device space: it is read under the enlarged transform and turned
  // back under the plain one. With the hand at (340, 915) and size 1.22, the end (400, 880)
  // becomes about (413, 872), still on the bag, while the shoulder end and the cord's width stay
  // unscaled.
  cairo_user_to_device(cr, &x, &y);
  cairo_save(cr);
  cairo_set_matrix(cr, &unscaled);
  cairo_device_to_user(cr, &x, &y);
  cairo_new_path(cr);
  cairo_move_to(cr, anatomy::mirrorX(a::kShoulderLeft.x) - 26, a::kShoulderY - 4);
  cairo_curve_to(cr, 540, 720, 420, 820, x, y);
  s::cord(cr, c, 8, 15);
  cairo_restore(cr);
}

void drawBag(cairo_t* cr, const Item& it) {
  static const BagKind kinds[] = {BagKind::Handbag, BagKind::Heart, BagKind::Bunny, BagKind::Crossbody, BagKind::Strawberry,
                                  BagKind::Star, BagKind::Cat, BagKind::Basket, BagKind::Tote, BagKind::Shell,
                                  BagKind::Cake, BagKind::Backpack};
  static const Print prints[] = {Print::Plain, Print::Dots, Print::Stripes, Print::Hearts, Print::Checks, Print::Stars, Print::Plain};
  const BagKind kind = pick(kinds, it.variant);
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite;
  // The print number skips one at each multiple of three (variants 2, 3, 4 ask for 2, 4, 5), so
  // prints do not simply advance in step with the kinds. Bags with colours or patterns of their
  // own ignore this fabric.
  const Fabric f = printed(m, pick(prints, it.variant / 3 + it.variant), s::withAlpha(w, 0.85), 0.6);
  // The left hand hangs at (340, 915): hand-held bags hang from it.
  const double hx = a::kHandLeft.x, hy = a::kHandLeft.y;
  // Kept in the bag's unscaled coordinates; a case whose shape lies elsewhere replaces it. It is
  // only used for the second round, at the end.
  double ax = hx + 50, ay = hy + 50;  // where a bag charm hangs from
  // The second round of the pack comes as minis and roomy big bags, grown
  // about the hand that holds them.
  const bool second = it.variant >= 12;
  const double size = !second ? 1.0 : it.variant % 2 ? 1.22 : 0.72;
  cairo_matrix_t unscaled;
  // Has to be read before the scaling below, because strap() needs the plain transform.
  cairo_get_matrix(cr, &unscaled);
  cairo_save(cr);
  // The hand stays fixed while the bag changes size around it: the handbag's lower edge at hy +
  // 140 moves to about hy + 101 as a mini and hy + 171 as a big bag.
  cairo_translate(cr, hx, hy);
  cairo_scale(cr, size, size);
  cairo_translate(cr, -hx, -hy);
  switch (kind) {
    case BagKind::Handbag: {
      // As with the other hand-held bags, the handle comes first so that the body covers its lower
      // ends.
      handle(cr, hx - 34, hx + 34, hy - 30, hy + 40, sc);
      piece(cr, [&](cairo_t* k) { smoothPath(k, {corner(hx - 70, hy + 40), corner(hx + 70, hy + 40), corner(hx + 80, hy + 140), corner(hx - 80, hy + 140)}); }, f, 10);
      flat(cr, [&](cairo_t* k) { smoothPath(k, {corner(hx - 70, hy + 40), corner(hx + 70, hy + 40), {hx, hy + 90}}); }, s::darker(m, 0.08));
      button(cr, hx, hy + 84, 9, it.metal);
      break;
    }
    case BagKind::Crossbody: {
      // This bag and the star are placed by fixed coordinates beside the hip rather than from the
      // hand. The strap ends inside the body, at (400, 880), and the body drawn afterwards hides
      // that end.
      strap(cr, 400, 880, sc, unscaled);
      piece(cr, [&](cairo_t* k) { s::roundedRect(k, 320, 860, 120, 96, 26); }, f, 10);
      flat(cr, [&](cairo_t* k) { smoothPath(k, {corner(320, 880), corner(440, 880), {380, 930}}); }, s::darker(m, 0.1));
      heartCharm(cr, 380, 918, 24, ac);
      ax = 436, ay = 890;
      break;
    }
    case BagKind::Heart: {
      handle(cr, hx - 30, hx + 30, hy - 30, hy + 50, sc);
      const Shape h = [&](cairo_t* k) { s::heart(k, hx, hy + 100, 150); };
      piece(cr, h, f, 12);
      s::bow(cr, hx, hy + 60, 50, ac);
      break;
    }
    case BagKind::Bunny: case BagKind::Cat: {
      handle(cr, hx - 30, hx + 30, hy - 30, hy + 50, sc);
      const double cx = hx, cy = hy + 110;
      // Ears go first so that the head covers their bases. From here on the bunny and the cat
      // share one face.
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        if (kind == BagKind::Bunny) {
          s::ellipse(cr, cx + side * 30, cy - 80, 16, 44);
        } else {
          cairo_move_to(cr, cx + side * 56, cy - 30);
          cairo_line_to(cr, cx + side * 52, cy - 92);
          cairo_line_to(cr, cx + side * 14, cy - 56);
          cairo_close_path(cr);
        }
        s::fillAndOutline(cr, m);
      }
      piece(cr, [&](cairo_t* k) { s::ellipse(k, cx, cy, 76, 64); }, plain(m), 12);
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 26, cy - 6, 7, 0, 2 * kPi);
        s::setColor(cr, s::kOutline);
        cairo_fill(cr);
        cairo_new_path(cr);
        s::ellipse(cr, cx + side * 42, cy + 14, 12, 7);
        s::setColor(cr, s::withAlpha(s::kBlush, 0.8));
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 10, cy + 14);
      cairo_curve_to(cr, cx - 6, cy + 22, cx, cy + 22, cx, cy + 14);
      cairo_curve_to(cr, cx, cy + 22, cx + 6, cy + 22, cx + 10, cy + 14);
      s::detailLine(cr, 4);
      break;
    }
    case BagKind::Strawberry: {
      handle(cr, hx - 30, hx + 30, hy - 30, hy + 50, s::hex(0x7cc47f));
      const Shape berry = [&](cairo_t* k) {
        smoothPath(k, {{hx, hy + 44}, {hx + 60, hy + 50}, {hx + 70, hy + 100}, {hx + 30, hy + 160}, corner(hx, hy + 176),
                       {hx - 30, hy + 160}, {hx - 70, hy + 100}, {hx - 60, hy + 50}});
      };
      piece(cr, berry, printed(s::hex(0xff6b7f), Print::Dots, s::hex(0xfff1a8), 0.8), 12);
      flat(cr, [&](cairo_t* k) {
        smoothPath(k, {corner(hx - 56, hy + 46), corner(hx - 30, hy + 70), corner(hx - 10, hy + 52), corner(hx + 10, hy + 72),
                       corner(hx + 30, hy + 52), corner(hx + 56, hy + 66), corner(hx + 50, hy + 40), corner(hx - 50, hy + 40)});
      }, s::hex(0x7cc47f));
      break;
    }
    case BagKind::Star: {
      strap(cr, 390, 870, sc, unscaled);
      const Shape st = [&](cairo_t* k) { s::star(k, 380, 910, 80, 40, 5, 0); };
      piece(cr, st, f, 10);
      s::sparkle(cr, 360, 890, 8);
      ax = 420, ay = 900;
      break;
    }
    case BagKind::Basket: {
      handle(cr, hx - 60, hx + 60, hy - 50, hy + 60, s::hex(0xc99a5e));
      piece(cr, [&](cairo_t* k) { smoothPath(k, {corner(hx - 84, hy + 50), corner(hx + 84, hy + 50), {hx + 70, hy + 140}, {hx, hy + 150}, {hx - 70, hy + 140}}); },
            printed(s::hex(0xe8c48a), Print::Checks, s::withAlpha(s::hex(0xc99a5e), 0.7), 0.6), 10);
      // The flowers are centred on the basket's rim at hy + 50 and drawn over it, the middle one
      // in the main colour.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        s::flower(cr, hx - 40 + i * 40, hy + 50, 18, 5);
        s::fillAndOutline(cr, i == 1 ? m : sc, s::kThinLineWidth);
      }
      break;
    }
    case BagKind::Tote: {
      handle(cr, hx - 40, hx + 40, hy - 60, hy + 30, m);
      piece(cr, [&](cairo_t* k) { smoothPath(k, {corner(hx - 86, hy + 30), corner(hx + 86, hy + 30), corner(hx + 90, hy + 170), corner(hx - 90, hy + 170)}); }, f, 12);
      s::bow(cr, hx + 40, hy + 50, 56, ac);
      break;
    }
    case BagKind::Shell: {
      handle(cr, hx - 30, hx + 30, hy - 30, hy + 50, it.metal);
      const Shape sh = [&](cairo_t* k) {
        smoothPath(k, {corner(hx - 30, hy + 160), {hx - 86, hy + 100}, {hx - 60, hy + 50}, {hx, hy + 36}, {hx + 60, hy + 50}, {hx + 86, hy + 100}, corner(hx + 30, hy + 160)});
      };
      piece(cr, sh, plain(m), 12);
      // Five ribs, at t = -0.8, -0.4, 0, 0.4 and 0.8. The limit of 0.81 leaves room for rounding
      // in the repeated sum, which could otherwise drop the last rib. They start together at the
      // base, where the pearl covers the meeting point, and the outer ones stop lower, at hy + 76
      // against hy + 60 in the middle, to follow the rounded edge.
      for (double t = -0.8; t <= 0.81; t += 0.4) {
        cairo_new_path(cr);
        cairo_move_to(cr, hx, hy + 156);
        cairo_line_to(cr, hx + t * 80, hy + 60 - std::abs(t) * -20);
        crease(cr, m, 3.5);
      }
      pearl(cr, hx, hy + 150, 10);
      break;
    }
    case BagKind::Cake: {
      handle(cr, hx - 30, hx + 30, hy - 30, hy + 50, sc);
      piece(cr, [&](cairo_t* k) { s::roundedRect(k, hx - 70, hy + 60, 140, 90, 18); }, plain(s::hex(0xfff0dc)), 10);
      flat(cr, [&](cairo_t* k) {
        smoothPath(k, {corner(hx - 74, hy + 54), corner(hx + 74, hy + 54), corner(hx + 72, hy + 84), {hx + 40, hy + 96}, {hx + 10, hy + 84}, {hx - 30, hy + 98}, corner(hx - 72, hy + 84)});
      }, m);
      cherries(cr, hx, hy + 46, 14);
      break;
    }
    case BagKind::Backpack: {
      // A little bow-shaped purse: two quilted loops round a knot.
      handle(cr, hx - 30, hx + 30, hy - 30, hy + 60, it.metal);
      // Both loops start at (hx, hy + 100), mirrored by `side`. The knot is a 40 by 48 box centred
      // on that same point and drawn last, so it hides the join.
      for (double side : {-1.0, 1.0}) {
        const Shape loop = [&](cairo_t* k) {
          smoothPath(k, {corner(hx, hy + 100), {hx + side * 50, hy + 50}, {hx + side * 96, hy + 60}, {hx + side * 100, hy + 140},
                         {hx + side * 50, hy + 150}});
        };
        piece(cr, loop, printed(m, Print::Diagonal, s::withAlpha(w, 0.5), 0.6), 10);
      }
      cairo_new_path(cr);
      s::roundedRect(cr, hx - 20, hy + 76, 40, 48, 12);
      s::fillAndOutline(cr, sc);
      ax = hx + 20, ay = hy + 80;
      break;
    }
  }
  cairo_restore(cr);
  if (second) {
    // ... each with a charm on a little chain.
    ax = hx + (ax - hx) * size, ay = hy + (ay - hy) * size;
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + 6, ay + 34);
    s::detailLine(cr, it.metal, 4);
    // Odd variants, the big bags, carry a star and the minis a heart.
    if (it.variant % 2) starCharm(cr, ax + 6, ay + 52, 36, it.glow); else heartCharm(cr, ax + 6, ay + 52, 34, it.glow);
    s::twinkle(cr, ax + 34, ay + 20, 9, w);
  }
}

}  // namespace

CategoryArt earringsArt() {
  return {"aretes", 18, {190, 410, 180, 180}, oneDrawing(drawEarrings)};
}

CategoryArt glassesArt() {
  return {"lentes", 0, {230, 280, 540, 260}, [](const Item& it) {
            const GlassesDesign d = it.theme == Theme::RockStar ? pick(kRockGlasses, it.variant) : pick(kCyberGlasses, it.variant);
            // The design and the item are captured by value, because the drawing is returned and
            // runs after these locals are gone. The necklaces do the same.
            return std::vector<Draw>{[it, d](cairo_t* cr) { drawGlasses(cr, d, it); }};
          }};
}

CategoryArt necklacesArt() {
  return {"collar", 18, {350, 520, 300, 240}, [](const Item& it) {
            const NecklaceDesign d = it.catalogue ? pick(kGothNecklaces, it.variant) : pick(kEverydayNecklaces, it.index);
            return std::vector<Draw>{[it, d](cairo_t* cr) { drawNecklace(cr, d, it); }};
          }};
}

CategoryArt bagsArt() {
  return {"bolsa", 0, {140, 720, 400, 400}, oneDrawing(drawBag)};
}

}  // namespace artgen::clothes

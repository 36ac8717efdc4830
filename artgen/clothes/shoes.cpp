// Shoes ("zapatos"): sneakers, Mary Janes, loafers, ballet flats, sandals,
// platforms, geta, slippers and ankle to knee boots, standing on the bottom
// edge of the art box; each pair drawn once and mirrored.

#include "clothes/shoes.h"

#include <algorithm>
#include <cmath>

#include "clothes/kit/legwear.h"
#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
// The line the pair is mirrored about. Inner edges that follow the leg are capped near it, mostly
// at kCx - 3, so that a wide shape does not run into the other leg.
constexpr double kCx = a::kCenterX;
constexpr double kFloor = a::kFloorY;

// Chooses the base construction in drawPair. Boot, Sandal, Geta and Slipper have their own cases;
// the other six share the default case and differ there in width, sole and extra parts.
enum class Kind { Sneaker, MaryJane, Loafer, Flat, Sandal, Platform, Geta, Slipper, Boot, Heel };

// Single bits joined with | in ShoeDesign::trims, so kStrap | kHeart is 2 + 1024 = 1026. What
// covers what is set by the order of the tests in drawPair, not by the bit values. Some bits count
// only for certain kinds: kCuff for boots, kToeCap for kinds in the default case, and kFur for
// slippers or for boots that also have kCuff.
enum Trim : unsigned {
  kNone = 0,
  kLaces = 1u << 0,
  kStrap = 1u << 1,
  kBow = 1u << 2,
  kToeCap = 1u << 3,
  kRibbons = 1u << 4,
  kBuckle = 1u << 5,
  kStuds = 1u << 6,
  kNeon = 1u << 7,
  kFur = 1u << 8,
  kEars = 1u << 9,
  kHeart = 1u << 10,
  kStar = 1u << 11,
  kGem = 1u << 12,
  kFlames = 1u << 13,
  kWings = 1u << 14,
  kCuff = 1u << 15,
  kTread = 1u << 16,
  kZip = 1u << 17,
  kFlower = 1u << 18,
  kPearls = 1u << 19,
  kSocks = 1u << 20,
  kPom = 1u << 21,
  kSpikes = 1u << 22,
  kAnkleStrap = 1u << 23,
};

// The outline of a shaft's or an upper's top edge.
enum class Top {
  // Flare and Slouch share this edge in topEdge, because they change the sides of a boot's shaft
  // in shaftPath instead.
  Flat,
  Vee,      // dips to a point at the front, peaks at the sides
  Notch,    // a low shoe's small vee at the front
  Scallop,  // three rounded bumps
  Flare,    // a boot's shaft widens towards its top (cowboy, bucket boots)
  Slouch,   // a loose shaft that bunches in soft folds
  Tongue,   // a sneaker's tongue rises above the collar
  Scoop,    // a low-cut vamp that dips at the front
};

// One row of the design tables below. The rows fill the fields by position, so a new field belongs
// at the end with a default; rows may leave out top and wide.
struct ShoeDesign {
  Kind kind;
  double topY;   // boots: top of the shaft; others: top of the upper
  double sole;   // sole height
  Print print;
  unsigned trims;
  Top top = Top::Flat;
  double wide = 0;  // extra width of the upper or shaft (chunky, puffy, slouchy)
};

// How far a sole reaches past the upper: chunky soles stand out.
double soleSpread(double h, double wide) { return std::max(0.0, h - 18) * 0.35 + wide * 0.45; }

// Draws the slab under the shoe, reaching 4 units below the floor line. Callers paint it after the
// upper or the shaft so that it covers their lower edge.
void sole(cairo_t* cr, double h, Rgb c, bool tread, double spread = 0) {
  // Only the outer side takes the full spread; the inner side gains at most 2, since the other
  // shoe stands there. A sole of 40 with wide 10 has a spread of 22 * 0.35 + 4.5 = 12.2, which
  // gives x0 = 383.8 and x1 = 498.
  const double x0 = 396 - spread, x1 = 496 + std::min(spread, 2.0);
  flat(
      cr,
      [&](cairo_t* k) {
        smoothPath(k, {corner(x0, kFloor - h),
                       {448, kFloor - h + 3},
                       corner(x1, kFloor - h),
                       corner(x1 + 1, kFloor + 4),
                       corner(x0 - 2, kFloor + 4)});
      },
      c);
  if (tread) {
    // Slanted grooves from just below the middle of the sole down to the floor, 14 apart. Without
    // spread they start at 404, 418 and so on up to 488, which makes seven.
    for (double x = x0 + 8; x < x1; x += 14) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, kFloor - h * 0.45);
      cairo_line_to(cr, x + 6, kFloor);
      s::detailLine(cr, s::withAlpha(s::kOutline, 0.6), 3);
    }
  }
}

// The top edge of a piece from its outer corner (x0) to its inner one (x1) at height y.
std::vector<Pt> topEdge(double x0, double x1, double y, Top top) {
  // Both callers pass the inner side as x0 and the outer side as x1, because their outlines arrive
  // at the top on the inner side. The shapes are symmetric about mid, so they look the same in
  // either direction.
  const double mid = lerp(x0, x1, 0.5);
  switch (top) {
    case Top::Vee: return {corner(x0, y - 10), corner(mid, y + 30), corner(x1, y - 10)};
    case Top::Notch: return {corner(x0, y - 4), corner(mid, y + 16), corner(x1, y - 4)};
    // Bumps peak at 1/6, 3/6 and 5/6 of the width, with sharp corners at the thirds. From 0 to 90
    // that puts peaks at 15, 45 and 75 and corners at 0, 30, 60 and 90.
    case Top::Scallop: {
      std::vector<Pt> p{corner(x0, y + 4)};
      for (int i = 0; i < 3; ++i) {
        p.push_back({lerp(x0, x1, (i + 0.5) / 3), y - 14});
        p.push_back(corner(lerp(x0, x1, (i + 1.0) / 3), y + 4));
      }
      return p;
    }
    // The tongue has a fixed width of 44 and does not scale with the edge. It fits because
    // upperPath's top edge is at least 50 wide for any grow from zero up.
    case Top::Tongue:
      return {corner(x0, y),      corner(mid - 22, y - 2), {mid - 18, y - 22}, {mid, y - 26},
              {mid + 18, y - 22}, corner(mid + 22, y - 2), corner(x1, y)};
    case Top::Scoop: return {corner(x0, y - 8), {mid, y + 22}, corner(x1, y - 8)};
    // Flat, Flare and Slouch end up here: a nearly level edge that sags 4 in the middle.
    default: return {corner(x0, y), {mid, y + 4}, corner(x1, y)};
  }
}

// Builds the closed outline of a low shoe: down the outer side, along the floor, up the inner side
// and back over the top edge. The outer side moves by the full grow and the inner by a quarter or
// less, so a grow of 20 shifts the bottom corners from 400 to 380 and from 494 to 499.
void upperPath(cairo_t* cr, double topY, double grow, Top top, bool pointed = false) {
  // The cap keeps the top edge above the lower side points at 1376 to 1382, which would otherwise
  // fold the outline. The max calls below hold the side points down at about 1350 when the top is
  // high: a topY of 1312 gives max(1332, 1352) = 1352 on the outer side, while 1342 gives 1362.
  const double t = std::min(topY, 1362.0);
  // A heeled pump stands on its toe: the upper narrows to a point at the floor.
  std::vector<Pt> p = pointed ? std::vector<Pt>{{406 - grow, std::max(t + 18, 1350.0)},
                                                {402 - grow, 1376},
                                                {424, 1396},
                                                corner(450, 1400),
                                                {474, 1396},
                                                {493 + grow * 0.2, 1376},
                                                {489 + grow * 0.2, std::max(t + 14, 1348.0)}}
                              : std::vector<Pt>{{408 - grow, std::max(t + 20, 1352.0)},
                                                {398 - grow, 1382},
                                                corner(400 - grow, 1400),
                                                corner(494 + grow * 0.25, 1400),
                                                {494 + grow * 0.2, 1378},
                                                {489 + grow * 0.2, std::max(t + 14, 1348.0)}};
  // The points so far end on the inner side, so the edge must start at the inner x (482) and run
  // back to the outer one (432). Swapping the two would make the outline cross itself.
  const std::vector<Pt> edge = topEdge(482 + grow * 0.2, 432 - grow * 0.6, t, top);
  p.insert(p.end(), edge.begin(), edge.end());
  smoothPath(cr, p);
}

void upper(cairo_t* cr, double topY, double grow, Top top, const Fabric& f, bool pointed = false) {
  piece(
      cr, [&](cairo_t* k) { upperPath(k, topY, grow, top, pointed); }, f, 10);
}

// A boot's shaft from its top down over the foot: like a sock, with the
// design's top edge, flare or slouch.
void shaftPath(cairo_t* cr, double topY, double ease, Top top) {
  // The outline goes down the outer side, round the foot, up the inner side and back across the
  // top, as in upperPath. A shaft too short for the side loops simply gets no side points, only
  // the foot and the top edge.
  const double ankle = a::kAnkleLeft.y;
  // Extra width at height y on top of the leg and the ease; it is zero for tops other than Flare
  // and Slouch.
  const auto extra = [&](double y) {
    // Falls from 1 at the top to 0 at 140 below it, so a flare fades out down the shaft. Squared
    // below, it gives a shaft 200 tall 36 extra at the top, but only 9 at 70 below it. From a
    // height of about 222 the flare is held at 40.
    const double t = std::clamp(1 - (y - topY) / 140, 0.0, 1.0);
    if (top == Top::Flare) return std::min(40.0, (a::kAnkleLeft.y - topY) * 0.18) * t * t;
    // Swings between 3 and 17, with one full wave about every 163 units, so the sides bulge and
    // draw in.
    if (top == Top::Slouch) return 10 + 7 * std::sin((y - topY) / 26);
    return 0.0;
  };
  const auto outer = [&](double y) { return legCentreX(y) - legHalfWidth(y) - ease - extra(y); };
  // The inner side gets less of the ease and half the extra width, and is then capped short of the
  // centre line.
  const auto inner = [&](double y) {
    return std::min(kCx - 3, legCentreX(y) + legHalfWidth(y) + ease * 0.7 + extra(y) * 0.5);
  };
  std::vector<Pt> p;
  // Side points start 40 below the top to leave room for the deepest edge, as a Vee dips by 30.
  // Slouch is sampled every 26 rather than 50, so that the smoothed curve still follows its waves.
  for (double y = topY + 40; y < ankle - 20; y += top == Top::Slouch ? 26 : 50) p.push_back({outer(y), y});
  // This adds the foot to the same list, so it has to stay between the outer loop going down and
  // the inner loop coming up.
  addSockFoot(p, ease);
  for (double y = ankle - 50; y > topY + 40; y -= top == Top::Slouch ? 26 : 50) p.push_back({inner(y), y});
  const std::vector<Pt> edge = topEdge(inner(topY), outer(topY), topY, top);
  p.insert(p.end(), edge.begin(), edge.end());
  smoothPath(cr, p);
}

void bootShaft(cairo_t* cr, double topY, double ease, Top top, const Fabric& f) {
  piece(
      cr, [&](cairo_t* k) { shaftPath(k, topY, ease, top); }, f, 12);
}

// Paints one design in layers: socks, then the base shoe chosen by kind, then the trims, each over
// the last. The coordinates describe a single shoe, and bothSides repeats the lambda for the pair.
// The colours and the fabric are worked out once before it, so both shoes share them.
void drawPair(cairo_t* cr, const ShoeDesign& d, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite, mt = it.metal;
  // By default the print is inked in the item's second colour. The three tests below replace the
  // whole fabric for prints that need two inks.
  Fabric f = printed(m, d.print, s::withAlpha(sc, 0.9), 0.6);
  if (d.print == Print::Plaid) f = printed2(m, Print::Plaid, sc, s::darker(m, 0.2), 0.5);
  if (d.print == Print::Sakura) f = printed2(m, Print::Sakura, s::hex(0xffd0de), ac, 0.6);
  if (d.print == Print::Circuit) f = printed2(m, Print::Circuit, it.glow, ac, 0.6);
  const Rgb soleColour = d.kind == Kind::Sneaker || d.kind == Kind::Platform ? w : s::darker(it.dark, 0.05);
  bothSides(cr, [&] {
    // Drawn before the shoe so that the shoe hides the sock's lower end at 1360.
    if (d.trims & kSocks) {
      // Frilled ankle socks peek out of the shoe.
      const double y = 1290;
      const double x0 = legCentreX(y) - legHalfWidth(y) - 6,
                   x1 = std::min(kCx - 3, legCentreX(y) + legHalfWidth(y) + 4);
      flat(
          cr,
          [&](cairo_t* k) {
            smoothPath(k, {corner(x0, y), corner(x1, y), corner(x1 + 2, 1360), corner(x0 - 2, 1360)});
          },
          w);
      hemLace(cr, x0 - 6, x1 + 4, y + 2, w);
    }
    switch (d.kind) {
      case Kind::Boot: {
        // A boot always has an ease of 10 over the leg, and wide adds to it.
        bootShaft(cr, d.topY, 10 + d.wide, d.top, f);
        if (d.top == Top::Slouch) {
          // Soft folds across the loose shaft.
          for (double y = d.topY + 34; y < a::kAnkleLeft.y - 10; y += 52) {
            const double x0 = legCentreX(y) - legHalfWidth(y) - d.wide,
                         x1 = legCentreX(y) + legHalfWidth(y) + d.wide * 0.5;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y);
            cairo_curve_to(cr, lerp(x0, x1, 0.3), y + 12, lerp(x0, x1, 0.7), y - 8, x1, y + 6);
            crease(cr, m, 4);
          }
        }
        sole(cr, d.sole, s::darker(it.dark, 0.05), d.trims & kTread, soleSpread(d.sole, d.wide));
        // The cuff comes after the shaft and hides its top edge. On a boot, fur is drawn only as a
        // kind of cuff, so kFur needs kCuff beside it.
        if (d.trims & kCuff) {
          const double y = d.topY;
          const double x0 = legCentreX(y) - legHalfWidth(y) - 16, x1 = std::min(kCx + 2, legCentreX(y) + legHalfWidth(y) + 12);
          if (d.trims & kFur) {
            std::vector<Pt> puffs;
            // Seven puffs spread evenly over the cuff, alternately 14 and 20 below the top for an
            // uneven edge. The divisor has to stay a floating-point 6.0, since whole-number
            // division would heap the first six puffs at one end.
            for (int i = 0; i <= 6; ++i) puffs.push_back({lerp(x0 + 8, x1 - 6, i / 6.0), y + 14 + (i % 2) * 6});
            fluff(cr, puffs, 16, w);
          } else {
            flat(cr, [&](cairo_t* k) {
              smoothPath(k, {corner(x0, y - 6), {lerp(x0, x1, 0.5), y - 2}, corner(x1, y - 6), corner(x1 + 2, y + 34), {lerp(x0, x1, 0.5), y + 40}, corner(x0 - 2, y + 34)});
            }, sc);
          }
        }
        break;
      }
      // Built from bands on a sole with no upper. The row's topY still places the trims: kLow puts
      // the instep, and so the flower, at 1342 + 18 = 1360.
      case Kind::Sandal: {
        sole(cr, d.sole, s::darker(m, 0.1), false);
        for (double y : {1352.0, 1376.0}) {
          flat(cr, [&](cairo_t* k) { s::roundedRect(k, 404, y - 7, 88, 14, 6); }, m);
        }
        cairo_new_path(cr);
        s::roundedRect(cr, 432, a::kAnkleLeft.y - 4, 52, 12, 5);
        s::fillAndOutline(cr, m, s::kThinLineWidth + 1);
        break;
      }
      case Kind::Geta: {
        // A raised wooden sole on two teeth, a thong strap.
        flat(cr, [&](cairo_t* k) { s::roundedRect(k, 398, kFloor - d.sole - 18, 102, 18, 6); }, s::hex(0xd9a066));
        // The teeth cover 408 to 430 and 470 to 492, inside the slab's 398 to 500, and end 4 below
        // the floor line as ordinary soles do.
        for (double x : {408.0, 470.0})
          flat(
              cr, [&](cairo_t* k) { s::roundedRect(k, x, kFloor - d.sole, 22, d.sole + 4, 3); }, s::hex(0xb98150));
        cairo_new_path(cr);
        cairo_move_to(cr, 404, kFloor - d.sole - 18);
        // The two curves meet at (450, 1372), which forms the point of the thong; both have to use
        // that point for the strap to stay in one piece.
        cairo_curve_to(cr, 420, 1340, 440, 1340, 450, 1372);
        cairo_curve_to(cr, 460, 1340, 480, 1340, 494, kFloor - d.sole - 18);
        s::cord(cr, m, 8, 14);
        break;
      }
      case Kind::Slipper: {
        upper(cr, d.topY, 14 + d.wide, d.top, f);
        if (d.trims & kFur) {
          std::vector<Pt> puffs;
          // Eight puffs from x 404 to 491.5 follow the collar, every second one 3 lower.
          for (int i = 0; i < 8; ++i) puffs.push_back({404 + i * 12.5, d.topY + 6 + (i % 2) * 3});
          fluff(cr, puffs, 12, w);
        }
        sole(cr, d.sole, s::darker(m, 0.18), false, soleSpread(d.sole, d.wide));
        break;
      }
      default: {
        // Base widening by kind plus the row's own: a sneaker with wide 12 gets 22, a loafer
        // without it gets 6. The same value goes to the toe cap's clip and has to match the
        // upper's.
        const double grow = (d.kind == Kind::Sneaker ? 10 : d.kind == Kind::Platform ? 8 : 6) + d.wide;
        const bool pointed = d.kind == Kind::Heel;
        upper(cr, d.topY, grow, d.top, f, pointed);
        // The cap is an ellipse larger than the toe, cut to shape by clipping to the upper's
        // outline. The clip path must be built with the same arguments as the upper above. The
        // save and restore keep the clip from cutting off the sole and trims drawn later.
        if (d.trims & kToeCap) {
          cairo_save(cr);
          cairo_new_path(cr);
          upperPath(cr, d.topY, grow, d.top, pointed);
          cairo_clip(cr);
          cairo_new_path(cr);
          s::ellipse(cr, 448, kFloor - 4, 62, 26);
          s::setColor(cr, d.kind == Kind::Sneaker ? w : sc);
          // The path is kept after the fill so that the stroke can outline the same ellipse.
          cairo_fill_preserve(cr);
          s::setOutline(cr, s::kThinLineWidth);
          cairo_stroke(cr);
          cairo_restore(cr);
        }
        const double h = d.sole;
        // A pump has no slab sole; its upper comes to a point at the floor and the block below
        // supplies the heel. Its sole value still sets the height of neon, studs and spikes.
        if (!pointed) sole(cr, h, soleColour, d.trims & kTread, soleSpread(h, d.wide));
        if (d.kind == Kind::Platform) {
          cairo_new_path(cr);
          cairo_move_to(cr, 398, kFloor - h * 0.5);
          cairo_line_to(cr, 500, kFloor - h * 0.5);
          s::detailLine(cr, sc, 6);
        }
        if (d.kind == Kind::Heel) {
          // The heel peeks out behind the foot on the outer side.
          cairo_new_path(cr);
          cairo_move_to(cr, 404, 1356);
          cairo_line_to(cr, 390, 1360);
          cairo_line_to(cr, 392, 1400);
          cairo_line_to(cr, 402, 1400);
          cairo_close_path(cr);
          s::fillAndOutline(cr, s::darker(m, 0.2), s::kThinLineWidth + 1);
        }
        if (d.kind == Kind::Loafer) {
          cairo_new_path(cr);
          s::roundedRect(cr, 424, d.topY + 12, 48, 14, 5);
          s::fillAndOutline(cr, sc, s::kThinLineWidth);
        }
        break;
      }
    }
    // Trims on the upper.
    const double instep = d.kind == Kind::Boot ? 1330 : std::max(d.topY + 18, 1352.0);
    // Crossed laces every 16 down to 1368. A shoe with topY 1342 starts at 1350 and gets two
    // crosses, at 1350 and 1366; a boot with topY 1250 starts at 1280 and gets six. Boots start
    // lower so that the top edge stays clear.
    if (d.trims & kLaces) {
      const double y0 = d.kind == Kind::Boot ? d.topY + 30 : d.topY + 8;
      for (double y = y0; y < 1368; y += 16) {
        cairo_new_path(cr);
        const double half = d.kind == Kind::Boot ? 16 : 12;
        cairo_move_to(cr, 452 - half, y);
        cairo_line_to(cr, 452 + half, y + 8);
        cairo_move_to(cr, 452 + half, y);
        cairo_line_to(cr, 452 - half, y + 8);
        s::detailLine(cr, d.kind == Kind::Boot ? sc : w, 4.5);
      }
    }
    // The strap and most emblems below sit at instep: 1330 for a boot, otherwise 18 below the top
    // but no higher than 1352. So kLow gives 1360, while kHigh gives 1352 instead of 1330.
    if (d.trims & kStrap) {
      flat(cr, [&](cairo_t* k) { s::roundedRect(k, 410, instep - 8, 84, 15, 6); }, d.kind == Kind::Flat ? m : sc);
      button(cr, 482, instep, 6, mt);
    }
    if (d.trims & kRibbons) {
      for (int i = 0; i < 4; ++i) {
        // Four diagonals, each 42 high, climb from just above the ankle. Even ones run from the
        // outer to the inner side and odd ones back, and each starts where the last ended, so they
        // read as one ribbon winding up 168 units.
        const double y = a::kAnkleLeft.y - 10 - i * 42;
        cairo_new_path(cr);
        // The ribbons stay inside the leg's outline (a round cap reaches past its end).
        const double inset = 9;
        const double outer = legCentreX(y) - legHalfWidth(y) + inset, inner = legCentreX(y) + legHalfWidth(y) - inset;
        const double outerUp = legCentreX(y - 42) - legHalfWidth(y - 42) + inset,
                     innerUp = legCentreX(y - 42) + legHalfWidth(y - 42) - inset;
        if (i % 2) {
          cairo_move_to(cr, inner, y);
          cairo_line_to(cr, outerUp, y - 42);
        } else {
          cairo_move_to(cr, outer, y);
          cairo_line_to(cr, innerUp, y - 42);
        }
        s::detailLine(cr, sc, 7);
      }
    }
    if (d.trims & kBuckle) {
      // On a boot the buckle sits halfway between the top and 1330: a topY of 1250 gives 1290.
      // Other kinds have their instep at 1352 or lower, so the leg's width is taken at 1330 for
      // them.
      const double y = d.kind == Kind::Boot ? (d.topY + 1330) / 2 : instep;
      const double x0 = legCentreX(std::min(y, 1330.0)) - legHalfWidth(std::min(y, 1330.0)) - 10;
      flat(cr, [&](cairo_t* k) { s::roundedRect(k, x0, y - 9, 80, 18, 4); }, s::hex(0x1f1b22));
      cairo_new_path(cr);
      s::roundedRect(cr, x0 + 8, y - 11, 18, 22, 3);
      s::cord(cr, mt, 4, 3);
    }
    if (d.trims & kStuds) studRow(cr, 404, kFloor - d.sole - 8, 494, kFloor - d.sole - 8, 6, 5, mt);
    // The zip runs from 20 below the top to 1340, which suits a shaft; the tables give it to boots
    // only.
    if (d.trims & kZip) zipper(cr, 480, d.topY + 20, 1340, mt);
    // The glowing line runs at half the sole's height. A boot gets a second one up its outer side,
    // from 20 below the top to 1300.
    if (d.trims & kNeon) {
      cairo_new_path(cr);
      cairo_move_to(cr, 400, kFloor - d.sole * 0.5);
      cairo_line_to(cr, 498, kFloor - d.sole * 0.5);
      neon(cr, it.glow, 5);
      if (d.kind == Kind::Boot) {
        cairo_new_path(cr);
        cairo_move_to(cr, legCentreX(d.topY + 20) - legHalfWidth(d.topY + 20) - 2, d.topY + 20);
        cairo_line_to(cr, legCentreX(1300) - legHalfWidth(1300), 1300);
        neon(cr, it.glow, 4);
      }
    }
    // These emblems share the centre x 450, so when a design has several, the later ones lie on
    // top of the earlier.
    if (d.trims & kBow) s::bow(cr, 450, instep - 4, 44, ac);
    if (d.trims & kHeart) heartCharm(cr, 450, instep, 24, ac);
    if (d.trims & kStar) starCharm(cr, 450, instep, 26, it.glow);
    if (d.trims & kGem) gem(cr, 450, instep, 10, it.glow);
    if (d.trims & kFlower) sakura(cr, 450, instep - 2, 14, s::hex(0xffd0de), ac);
    if (d.trims & kPearls)
      for (int i = 0; i < 5; ++i) pearl(cr, 418 + i * 15, instep - 10 + (i % 2) * 3, 6);
    // Five tongues, each 20 wide, fill 400 to 500. Each curve pair rises to a tip at x + 12 and
    // ends at x + 20, where the next begins, and closing the path draws the straight base. The
    // heights are fixed and do not follow topY.
    if (d.trims & kFlames) {
      cairo_new_path(cr);
      cairo_move_to(cr, 400, 1385);
      for (int i = 0; i < 5; ++i) {
        const double x = 400 + i * 20;
        cairo_curve_to(cr, x + 4, 1360, x + 8, 1350, x + 12, 1340);
        cairo_curve_to(cr, x + 12, 1360, x + 18, 1370, x + 20, 1385);
      }
      cairo_close_path(cr);
      s::fillAndOutline(cr, s::withAlpha(it.glow, 0.95), s::kThinLineWidth);
    }
    if (d.trims & kWings) {
      // A boot's wing sits 40 below the top of the shaft, so a topY of 1170 puts it at 1210. For
      // other kinds y is 1340, and the min below takes the leg's width at 1330.
      const double y = d.kind == Kind::Boot ? d.topY + 40 : 1340;
      const double x = legCentreX(std::min(y, 1330.0)) - legHalfWidth(std::min(y, 1330.0)) - 8;
      cairo_new_path(cr);
      cairo_move_to(cr, x, y + 14);
      cairo_curve_to(cr, x - 30, y - 4, x - 40, y - 24, x - 30, y - 30);
      cairo_curve_to(cr, x - 24, y - 14, x - 14, y - 10, x, y);
      cairo_close_path(cr);
      s::fillAndOutline(cr, w, s::kThinLineWidth + 1);
    }
    // The front strap is drawn first so that the band covers its upper end, and it runs 8 past the
    // shoe's top to join the upper. Its height is measured from the ankle down to that top, so the
    // trim suits low shoes; no table row gives it to a boot.
    if (d.trims & kAnkleStrap) {
      // A T-strap: a band round the ankle held by a strap down the front.
      const double y = a::kAnkleLeft.y - 8;
      const double x0 = legCentreX(y) - legHalfWidth(y) - 6,
                   x1 = std::min(kCx - 3, legCentreX(y) + legHalfWidth(y) + 5);
      flat(
          cr, [&](cairo_t* k) { s::roundedRect(k, 446, y, 12, std::min(d.topY, 1362.0) - y + 8, 4); },
          d.kind == Kind::Flat ? m : sc);
      flat(
          cr, [&](cairo_t* k) { s::roundedRect(k, x0, y - 7, x1 - x0, 15, 6); }, d.kind == Kind::Flat ? m : sc);
      button(cr, x0 + 10, y, 5, mt);
    }
    if (d.trims & kPom) {
      // Two pompoms on cords at the outer side of the collar.
      const double y = d.kind == Kind::Boot ? d.topY + 16 : std::min(d.topY, 1340.0);
      const double x = d.kind == Kind::Boot ? legCentreX(y) - legHalfWidth(y) - 10 - d.wide : 414 - d.wide;
      // The second pompom hangs 10 further out and 18 lower, in the accent colour. Each cord is
      // drawn before its puff, which hides the cord's end.
      for (int i = 0; i < 2; ++i) {
        const double px = x - 14 - i * 10, py = y + 22 + i * 18;
        cairo_new_path(cr);
        cairo_move_to(cr, x + 6, y + 4);
        cairo_line_to(cr, px, py);
        s::detailLine(cr, s::kOutline, 3);
        fluff(cr, {{px, py}}, 15, i ? ac : w);
      }
    }
    if (d.trims & kSpikes) {
      // Cone spikes standing out of the outer side.
      const double y0 = d.kind == Kind::Boot ? d.topY + 30 : d.topY + 6, y1 = kFloor - d.sole - 8;
      // This counts gaps, not spikes, as the loop includes both ends. A span of 200 gives 5 gaps
      // and six spikes 40 apart; a span of 60 is raised from 1 to 2 and gives three. The minimum
      // also keeps the division by count away from zero.
      const int count = std::max(2, static_cast<int>((y1 - y0) / 34));
      for (int i = 0; i <= count; ++i) {
        const double y = lerp(y0, y1, double(i) / count);
        // On a boot the spikes follow the leg down to 1340; below that, and on other kinds, they
        // stand on a straight line beside the foot.
        const double x =
            d.kind == Kind::Boot && y < 1340 ? legCentreX(y) - legHalfWidth(y) - 10 - d.wide + 2 : 402 - d.wide;
        cairo_new_path(cr);
        cairo_move_to(cr, x + 2, y - 9);
        cairo_line_to(cr, x - 22, y);
        cairo_line_to(cr, x + 2, y + 9);
        cairo_close_path(cr);
        s::fillAndOutline(cr, mt, s::kThinLineWidth);
      }
    }
    // Ears and eyes are placed from the top edge: with topY 1330 the tips reach 1308 and the eyes
    // lie at 1356. The factor 1.2 moves the tips to 26.4 from the middle, so the ears lean
    // outwards.
    if (d.trims & kEars) {
      for (double dx : {-22.0, 22.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 448 + dx - 14, d.topY + 8);
        cairo_line_to(cr, 448 + dx * 1.2, d.topY - 22);
        cairo_line_to(cr, 448 + dx + 14, d.topY + 8);
        cairo_close_path(cr);
        s::fillAndOutline(cr, m, s::kThinLineWidth + 1);
      }
      for (double dx : {-14.0, 14.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 448 + dx, d.topY + 26, 4, 0, 2 * M_PI);
        s::setColor(cr, s::kOutline);
        cairo_fill(cr);
      }
    }
  });
}

// Heights of the top edge. The y axis points down, so a smaller number means a taller shoe: kLow
// barely covers the foot and kThigh is the tallest shaft.
constexpr double kLow = 1342, kMid = 1330, kHigh = 1312, kShortBoot = 1285, kAnkleBoot = 1250, kMidCalf = 1210,
                 kCalfBoot = 1170, kKneeBoot = 1110, kOverKnee = 1040, kThigh = 990;

// Looked up by it.index, so the order of the rows decides which item gets which shoe, and
// inserting a row shifts all those after it. The 18 rows match the free count given in shoesArt.
const ShoeDesign kEveryday[] = {
    {Kind::Sneaker, kLow, 16, Print::Plain, kLaces | kToeCap},
    {Kind::MaryJane, kLow, 12, Print::Plain, kStrap, Top::Scoop},
    {Kind::Boot, kAnkleBoot, 16, Print::Plain, kLaces | kTread},
    {Kind::Flat, kLow + 4, 10, Print::Plain, kBow, Top::Scoop},
    {Kind::Sandal, kLow, 14, Print::Plain, kFlower},
    {Kind::Platform, kMid, 30, Print::Plain, kStrap | kHeart, Top::Flat, 6},
    {Kind::Loafer, kMid, 12, Print::Plain, kNone},
    {Kind::Boot, kCalfBoot, 16, Print::Plain, kCuff | kFur, Top::Flat, 8},
    {Kind::Slipper, kMid, 12, Print::Plain, kEars, Top::Flat, 10},
    {Kind::Sneaker, kHigh, 22, Print::Checks, kLaces, Top::Tongue},
    {Kind::Flat, kLow + 4, 10, Print::Dots, kRibbons},
    {Kind::Boot, kKneeBoot, 14, Print::Plain, kZip},
    {Kind::MaryJane, kLow, 20, Print::Plain, kStrap | kBow, Top::Flat, 4},
    {Kind::Heel, kLow + 2, 10, Print::Plain, kGem, Top::Scoop},
    {Kind::Slipper, kMid, 12, Print::Plain, kFur | kPom},
    {Kind::MaryJane, kLow, 14, Print::Plain, kStrap | kHeart},  // the example character's shoes
    {Kind::Boot, kShortBoot, 14, Print::Stars, kCuff, Top::Scallop},
    {Kind::Sneaker, kLow, 18, Print::Hearts, kLaces | kToeCap, Top::Flat, 12},
};

// Like the four tables after it, this has ten rows and is looked up by it.variant. A row may join
// trims that meet at one place, such as kStrap and kBow, and the bow then lies over the strap.
const ShoeDesign kGoth[] = {
    {Kind::Platform, kMid, 40, Print::Plain, kStrap | kBuckle | kStuds, Top::Flat, 10},
    {Kind::Boot, kKneeBoot, 30, Print::Plain, kLaces | kTread | kBuckle},
    {Kind::MaryJane, kLow, 28, Print::Plain, kStrap | kBow},
    {Kind::Boot, kAnkleBoot, 30, Print::Bats, kBuckle | kTread | kSpikes},
    {Kind::Platform, kMid, 36, Print::Plain, kHeart | kStrap | kAnkleStrap},
    {Kind::Flat, kLow + 4, 12, Print::Plain, kRibbons | kBow},
    {Kind::Boot, kCalfBoot, 26, Print::Plain, kLaces | kWings, Top::Vee},
    {Kind::Heel, kLow, 12, Print::Crosses, kGem | kAnkleStrap},
    {Kind::Sneaker, kMid, 34, Print::Plain, kLaces | kStar, Top::Tongue},
    {Kind::Boot, kOverKnee, 22, Print::Stripes, kBuckle | kCuff, Top::Flare},
};

const ShoeDesign kAsian[] = {
    {Kind::Geta, kLow, 16, Print::Plain, kNone},
    {Kind::Flat, kLow + 4, 10, Print::Sakura, kFlower, Top::Scoop},
    {Kind::MaryJane, kLow, 12, Print::Plain, kStrap | kFlower | kSocks, Top::Flat, 4},
    {Kind::Boot, kAnkleBoot, 12, Print::Plain, kNone, Top::Slouch},
    {Kind::Slipper, kMid, 10, Print::Waves, kPom, Top::Flat, 6},
    {Kind::Boot, kCalfBoot, 12, Print::Sakura, kLaces, Top::Flare},
    {Kind::Flat, kLow + 4, 10, Print::Plain, kPearls | kAnkleStrap, Top::Notch},
    {Kind::Sandal, kLow, 18, Print::Plain, kFlower, Top::Flat, 6},
    {Kind::Loafer, kMid, 12, Print::Flowers, kGem, Top::Vee},
    {Kind::Platform, kMid, 24, Print::Sakura, kStrap, Top::Scallop},
};

// The thickest sole is the 44 of the kMidCalf boot. With wide 12 its spread is 26 * 0.35 + 5.4 =
// 14.5, so it stands well out from the foot.
const ShoeDesign kCyber[] = {
    {Kind::Sneaker, kMid, 30, Print::Plain, kLaces | kNeon, Top::Tongue, 10},
    {Kind::Boot, kKneeBoot, 28, Print::Plain, kNeon | kBuckle | kTread, Top::Flat, 14},
    {Kind::Boot, kMidCalf, 44, Print::Circuit, kNeon | kStrap, Top::Flat, 12},
    {Kind::Boot, kAnkleBoot, 24, Print::Plain, kZip | kNeon, Top::Vee},
    {Kind::Sneaker, kHigh, 26, Print::Checks, kLaces | kNeon | kToeCap},
    {Kind::Heel, kLow, 12, Print::Plain, kNeon | kGem, Top::Scoop},
    {Kind::Boot, kCalfBoot, 26, Print::Circuit, kBuckle | kTread | kSpikes},
    {Kind::Platform, kMid, 40, Print::Plain, kNeon | kWings},
    {Kind::Sneaker, kLow, 22, Print::Pinstripes, kNeon, Top::Scoop, 4},
    {Kind::Boot, kThigh, 30, Print::Pinstripes, kNeon | kLaces},
};

// The height 1075 in the last row lies between kKneeBoot (1110) and kOverKnee (1040).
const ShoeDesign kRock[] = {
    {Kind::Boot, kAnkleBoot, 30, Print::Leather, kTread | kStuds | kCuff, Top::Flat, 6},
    {Kind::Boot, kKneeBoot, 30, Print::Leather, kBuckle | kTread, Top::Flare},
    {Kind::Sneaker, kLow, 20, Print::Checks, kLaces | kToeCap, Top::Notch, 14},
    {Kind::Platform, kMid, 40, Print::Leather, kStuds | kFlames | kSpikes},
    {Kind::Boot, kCalfBoot, 24, Print::Leather, kZip | kStar, Top::Slouch, 8},
    {Kind::Sneaker, kHigh, 18, Print::Plain, kLaces | kFlames, Top::Tongue},
    {Kind::Heel, kHigh, 12, Print::Leather, kStrap | kStuds},
    {Kind::Boot, kShortBoot, 28, Print::Lightning, kBuckle | kTread, Top::Vee},
    {Kind::MaryJane, kLow, 30, Print::Leather, kStuds | kAnkleStrap, Top::Flat, 8},
    {Kind::Boot, 1075, 34, Print::Plain, kLaces | kBuckle | kStuds, Top::Flat, 8},
};

// In the row with kRibbons, kBow and kSocks, the socks go under the shoe and the ribbons and bow
// over it, whatever the order of the flags.
const ShoeDesign kPrincess[] = {
    {Kind::Heel, kLow, 10, Print::Plain, kGem | kPearls},
    {Kind::Flat, kLow + 4, 10, Print::Plain, kRibbons | kBow | kSocks, Top::Scoop},
    {Kind::MaryJane, kLow, 14, Print::Hearts, kStrap | kHeart, Top::Scallop, 8},
    {Kind::Boot, kCalfBoot, 14, Print::Plain, kCuff | kFur | kBow, Top::Flat, 10},
    {Kind::Heel, kLow, 10, Print::Stars, kStar | kWings, Top::Scoop},
    {Kind::Platform, kMid, 26, Print::Plain, kStrap | kBow | kSocks},
    {Kind::Flat, kLow + 4, 10, Print::Dots, kPearls | kPom},
    {Kind::Slipper, kMid, 12, Print::Plain, kFur | kGem, Top::Flat, 8},
    {Kind::Heel, kLow, 10, Print::Plain, kBow | kAnkleStrap},
    {Kind::Boot, 1060, 14, Print::Hearts, kLaces | kWings, Top::Scallop},
};

}  // namespace

// The five themes named here choose by variant within their own table. Any other theme falls back
// to the everyday shoes and chooses by index.
void drawShoes(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: drawPair(cr, pick(kGoth, it.variant), it); break;
    case Theme::Asian: drawPair(cr, pick(kAsian, it.variant), it); break;
    case Theme::Cyberpunk: drawPair(cr, pick(kCyber, it.variant), it); break;
    case Theme::RockStar: drawPair(cr, pick(kRock, it.variant), it); break;
    case Theme::Princess: drawPair(cr, pick(kPrincess, it.variant), it); break;
    default: drawPair(cr, pick(kEveryday, it.index), it); break;
  }
}

CategoryArt shoesArt() {
  // The category name becomes the folder and the name of the thumbnail sheets. Keep 18 in step
  // with the number of rows in kEveryday.
  return {"zapatos", 18, {320, 1080, 360, 330}, oneDrawing(drawShoes)};
}

}  // namespace artgen::clothes

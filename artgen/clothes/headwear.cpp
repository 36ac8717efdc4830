// Hats and hair accessories ("gorro"): berets, beanies, caps, bucket, sun and
// witch hats, headbands with bows, crowns, flower crowns, clips, headphones,
// kasa and veils. They sit on the crown over the hair; the cat ears are drawn
// above this layer, so a hat may cover the crown where the ears stand.

#include "clothes/headwear.h"

#include <cmath>

#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
constexpr double kCx = a::kCenterX;
constexpr double kPi = 3.14159265358979323846;

enum class Kind {
  Beret, Beanie, Headband, BowClip, Crown, Witch, Cap, Bucket, FlowerCrown, Clips, SunHat, TopHat,
  Headphones, Kanzashi, Kasa, Veil, Halo, Horns, Goggles, Bandana, Maid, Ribbon,
};

// Bit flags, so a design can combine trims with |. The enum is unscoped and unsigned, so the
// combined value goes into HatDesign::trims without a cast. The order of the tests in drawHat, not
// the bit order, decides which trim lies on top.
enum Trim : unsigned {
  kNone = 0,
  kPom = 1u << 0,
  kBow = 1u << 1,
  kStars = 1u << 3,
  kGem = 1u << 4,
  kNeon = 1u << 5,
  kStuds = 1u << 6,
  kFlower = 1u << 7,
  kPin = 1u << 8,
  kLace = 1u << 9,
  kMoon = 1u << 10,
  kPearls = 1u << 11,
  kVeil = 1u << 12,
  kFeather = 1u << 13,
  kChain = 1u << 14,
  kHearts = 1u << 15,
  kCatEars = 1u << 16,
  kBunnyEars = 1u << 17,
  kSpikes = 1u << 18,
};

struct HatDesign {
  Kind kind;
  Print print;
  unsigned trims;
  double tilt = 0;   // degrees, + leans to the viewer's right
};

// A point on the head's top outline at x, lifted `lift` units above it (hair volume).
double headTop(double x, double lift) {
  // The clamp keeps the square root's argument from going negative, so an x beyond the widened
  // head radius gets the height of the head's centre, less the lift, instead of NaN.
  const double u = std::clamp((x - a::kHeadCenter.x) / (a::kHeadRadiusX + 8), -1.0, 1.0);
  // This is the upper half of an ellipse. Cairo's y grows downwards, so a larger lift gives a
  // smaller y, and a negative lift lands below the outline.
  return a::kHeadCenter.y - (a::kHeadRadiusY + 4) * std::sqrt(1 - u * u) - lift;
}

// A band following the head's crown from x0 to x1, `width` wide, lifted by `lift`.
void crownBand(cairo_t* cr, double x0, double x1, double lift, double width, Rgb c) {
  // Walks the upper edge left to right, then the lower edge back, so the points form one ring.
  // Each pass takes 12 steps and yields 13 points; the 0.1 slack keeps rounding from dropping the
  // last one. x1 must lie well to the right of x0, since a zero step would never end.
  std::vector<Pt> p;
  for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 12) p.push_back({x, headTop(x, lift)});
  for (double x = x1; x >= x0 - 0.1; x -= (x1 - x0) / 12) p.push_back({x, headTop(x, lift - width)});
  // Marks the four ends of the band as sharp corners: points 0 and 12 end the upper edge, 13 and
  // 25 the lower one. These fixed indices depend on the 12 steps above.
  p.front().corner = true;
  p[12].corner = true;
  p[13].corner = true;
  p.back().corner = true;
  flat(cr, [&](cairo_t* k) { smoothPath(k, p); }, c);
}

// The dome of a hat over the crown, down to the brim line at brimY.
void dome(cairo_t* cr, double half, double brimY, double top, const Fabric& f) {
  piece(cr, [&](cairo_t* k) {
    smoothPath(k, {corner(kCx - half, brimY), {kCx - half * 0.92, (brimY + top) / 2 + 20}, {kCx - half * 0.6, top + 22},
                   {kCx, top}, {kCx + half * 0.6, top + 22}, {kCx + half * 0.92, (brimY + top) / 2 + 20}, corner(kCx + half, brimY)});
  }, f, 18);
}

void pompom(cairo_t* cr, double x, double y, double r, Rgb c) {
  for (int i = 0; i < 7; ++i) {
    const double t = i * 2 * kPi / 7;
    cairo_new_path(cr);
    cairo_arc(cr, x + std::cos(t) * r * 0.55, y + std::sin(t) * r * 0.55, r * 0.55, 0, 2 * kPi);
    s::fillAndOutline(cr, c, s::kThinLineWidth);
  }
  // The outlines of the seven circles all pass through the middle, because their radius equals
  // their distance from it. A disc without an outline covers the crossing lines there.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
  s::setColor(cr, c);
  cairo_fill(cr);
}

// Draws in local coordinates with the foot at (x, y) and the tip len units straight up. The angle
// is in radians; a positive one leans the feather to the right, and the foot stays in place
// because the rotation is about it.
void feather(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -len * 0.25, -len * 0.3, -len * 0.15, -len * 0.8, 0, -len);
  cairo_curve_to(cr, len * 0.2, -len * 0.7, len * 0.2, -len * 0.3, 0, 0);
  s::fillAndOutline(cr, c, s::kThinLineWidth);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -len * 0.9);
  s::detailLine(cr, 3);
  cairo_restore(cr);
}

void drawHat(cairo_t* cr, const HatDesign& d, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite, g = it.glow, mt = it.metal;
  // By default the print uses the second colour, slightly see-through. Plaid and Sakura are
  // rebuilt just below with two inks, while stars, bats and hearts swap the ink for glow on rich
  // items and white on others.
  Fabric f = printed(m, d.print, s::withAlpha(sc, 0.9), 0.8);
  if (d.print == Print::Plaid) f = printed2(m, Print::Plaid, sc, s::darker(m, 0.2), 0.8);
  if (d.print == Print::Sakura) f = printed2(m, Print::Sakura, s::hex(0xffd0de), ac, 0.8);
  if (d.print == Print::Stars || d.print == Print::Bats || d.print == Print::Hearts) f.ink = it.rich() ? g : w;
  cairo_save(cr);
  // Turns the whole drawing, trims included, about the point (kCx, 260). Points pass through these
  // calls in reverse: the last translate brings the pivot to the origin, then comes the rotation,
  // then the move back. The restore at the end of the function undoes it.
  if (d.tilt != 0) {
    cairo_translate(cr, kCx, 260);
    cairo_rotate(cr, d.tilt * kPi / 180);
    cairo_translate(cr, -kCx, -260);
  }
  // The trims after the switch hang on this point, so each case moves it to a fitting place on its
  // own hat. A new kind should do the same.
  double pinX = kCx - 120, pinY = 150;  // where a pin, bow or flower goes
  switch (d.kind) {
    case Kind::Beret: {
      piece(cr, [](cairo_t* k) { s::ellipse(k, kCx - 16, 146, 232, 78); }, f, 16);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 214, 174);
      cairo_curve_to(cr, kCx - 110, 216, kCx + 76, 216, kCx + 196, 176);
      s::detailLine(cr, s::darker(m, 0.3), 5);
      cairo_new_path(cr);
      s::roundedRect(cr, kCx - 28, 54, 14, 20, 5);
      s::fillAndOutline(cr, m, s::kThinLineWidth);
      pinX = kCx + 110, pinY = 130;
      break;
    }
    case Kind::Beanie: {
      // The order matters: the dome first, then its ribs, then the cuff over the ribs' lower ends,
      // and the pompom last over the dome's peak.
      dome(cr, 258, 250, 58, f);
      for (double x = kCx - 200; x <= kCx + 200; x += 40) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, headTop(x, 44) + 24);
        // The lower end keeps 98% of its distance from the centre, so a rib starting at kCx - 200
        // ends at kCx - 196. It stops at y 214, where the cuff covers it.
        cairo_line_to(cr, x * 0.98 + kCx * 0.02, 214);
        crease(cr, m, 3);
      }
      flat(cr, [](cairo_t* k) {
        smoothPath(k, {corner(kCx - 262, 212), {kCx, 198}, corner(kCx + 262, 212), corner(kCx + 266, 276), {kCx, 262}, corner(kCx - 266, 276)});
      }, s::darker(m, 0.08));
      for (double x = kCx - 244; x <= kCx + 244; x += 18) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 208 + std::abs(x - kCx) * 0.05);
        cairo_line_to(cr, x, 270 - std::abs(x - kCx) * 0.05);
        crease(cr, m, 2.5);
      }
      if (d.trims & kPom) pompom(cr, kCx, 56, 42, sc);
      pinX = kCx + 150, pinY = 236;
      break;
    }
    case Kind::Headband: {
      // Lift 18 with width 24 puts the upper edge 18 units above the head's outline and the lower
      // edge 6 below it, so the band overlaps the head instead of floating.
      crownBand(cr, kCx - 236, kCx + 236, 18, 24, m);
      pinX = kCx - 130, pinY = headTop(kCx - 130, 30);
      break;
    }
    case Kind::Ribbon: {
      crownBand(cr, kCx - 236, kCx + 236, 14, 18, m);
      s::bow(cr, kCx, headTop(kCx, 24), 180, m);
      pinX = kCx, pinY = headTop(kCx, 24);
      break;
    }
    case Kind::BowClip: {
      s::bow(cr, kCx - 150, 160, 170, m);
      // The bow is drawn in a single colour, so a print is laid over it afterwards, inside an
      // ellipse at the same centre.
      if (d.print != Print::Plain) {
        const Shape loop = [](cairo_t* k) { s::ellipse(k, kCx - 150, 160, 80, 40); };
        paintPrint(cr, loop, f);
      }
      pinX = kCx - 150, pinY = 160;
      break;
    }
    case Kind::Crown: {
      crown(cr, kCx, 124, 200, 112, mt, g);
      pinX = kCx, pinY = 96;
      break;
    }
    case Kind::Witch: {
      // Brim first, then the cone over it, then the band, which hides the line where the cone's
      // foot meets the brim.
      piece(cr, [](cairo_t* k) { s::ellipse(k, kCx, 180, 300, 52); }, f, 12);
      piece(cr, [](cairo_t* k) {
        smoothPath(k, {corner(kCx - 170, 186), {kCx - 120, 90}, {kCx - 40, 20}, corner(kCx + 110, 6), {kCx + 40, 50},
                       {kCx + 100, 110}, corner(kCx + 170, 186), {kCx, 200}});
      }, f, 16);
      flat(cr, [](cairo_t* k) {
        smoothPath(k, {corner(kCx - 164, 160), {kCx, 174}, corner(kCx + 164, 160), corner(kCx + 170, 190), {kCx, 204}, corner(kCx - 170, 190)});
      }, sc);
      pinX = kCx + 90, pinY = 180;
      break;
    }
    case Kind::Cap: {
      dome(cr, 252, 238, 60, f);
      piece(cr, [](cairo_t* k) { smoothPath(k, {corner(kCx - 220, 232), {kCx, 206}, corner(kCx + 220, 232), {kCx + 160, 290}, {kCx, 302}, {kCx - 160, 290}}); },
            plain(sc), 10);
      cairo_new_path(cr);
      cairo_arc(cr, kCx, 64, 10, 0, 2 * kPi);
      s::fillAndOutline(cr, sc, s::kThinLineWidth);
      pinX = kCx, pinY = 130;
      break;
    }
    case Kind::Bucket: {
      // The brim goes down first. Its upper edge rises to 220 at the centre and the crown drawn
      // next reaches down to 258, so the two overlap.
      piece(cr, [](cairo_t* k) { smoothPath(k, {corner(kCx - 310, 286), {kCx - 220, 230}, {kCx, 220}, {kCx + 220, 230}, corner(kCx + 310, 286), {kCx, 270}}); },
            f, 10);
      piece(cr, [](cairo_t* k) { smoothPath(k, {corner(kCx - 232, 246), {kCx - 210, 100}, {kCx, 62}, {kCx + 210, 100}, corner(kCx + 232, 246), {kCx, 258}}); },
            f, 16);
      pinX = kCx - 120, pinY = 180;
      break;
    }
    case Kind::SunHat: {
      piece(cr, [](cairo_t* k) { s::ellipse(k, kCx, 186, 340, 68); }, f, 14);
      dome(cr, 200, 186, 70, f);
      flat(cr, [](cairo_t* k) { smoothPath(k, {corner(kCx - 200, 160), {kCx, 150}, corner(kCx + 200, 160), corner(kCx + 200, 190), {kCx, 184}, corner(kCx - 200, 190)}); },
           sc);
      pinX = kCx - 150, pinY = 176;
      break;
    }
    case Kind::TopHat: {
      // This small hat is drawn around its own origin, right of centre and turned by 0.25 radians,
      // about 14 degrees. The inner restore ends that frame, so the pin point below is in the
      // outer coordinates again.
      cairo_save(cr);
      cairo_translate(cr, kCx + 120, 120);
      cairo_rotate(cr, 0.25);
      piece(cr, [](cairo_t* k) { s::ellipse(k, 0, 40, 120, 26); }, f, 8);
      piece(cr, [](cairo_t* k) { smoothPath(k, {corner(-76, 40), corner(-70, -80), {0, -90}, corner(70, -80), corner(76, 40), {0, 50}}); }, f, 12);
      flat(cr, [](cairo_t* k) { smoothPath(k, {corner(-74, 8), {0, 16}, corner(74, 8), corner(76, 34), {0, 44}, corner(-76, 34)}); }, sc);
      cairo_restore(cr);
      pinX = kCx + 70, pinY = 130;
      break;
    }
    case Kind::FlowerCrown: {
      crownBand(cr, kCx - 230, kCx + 230, 10, 12, s::hex(0x8cc78f));
      Rng rng = rngFor(it, "flowers");
      for (double x = kCx - 220; x <= kCx + 220; x += 44) {
        const double y = headTop(x, 6) + rng.range(-6, 6);
        // The 44 matches the loop's step, so the quotient grows by one per flower and its parity
        // alternates the petal colours.
        const Rgb petal = (static_cast<int>(x) / 44) % 2 ? m : sc;
        cairo_new_path(cr);
        s::flower(cr, x, y, 26, 5);
        s::fillAndOutline(cr, petal, s::kThinLineWidth);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 7, 0, 2 * kPi);
        s::fillAndOutline(cr, s::hex(0xffe27a), 3);
      }
      pinX = kCx, pinY = headTop(kCx, 10);
      break;
    }
    case Kind::Clips: {
      for (int i = 0; i < 3; ++i) {
        const double x = kCx - 196 + i * 42, y = 226 + i * 18;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.6);
        cairo_new_path(cr);
        s::roundedRect(cr, -50, -12, 100, 24, 12);
        s::fillAndOutline(cr, i == 1 ? sc : m, s::kThinLineWidth + 1);
        cairo_restore(cr);
      }
      heartCharm(cr, kCx + 190, 236, 62, ac);
      starCharm(cr, kCx + 150, 196, 36, sc);
      pinX = kCx - 170, pinY = 240;
      break;
    }
    case Kind::Headphones: {
      cairo_new_path(cr);
      // The limit of 1.001 absorbs the rounding that builds up over 20 additions, which could
      // otherwise drop the right-hand end. The exact test t == -1 works because the first value is
      // that very literal.
      for (double t = -1; t <= 1.001; t += 0.1) {
        const double x = kCx + t * 252;
        const double y = headTop(x, 36);
        if (t == -1) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
      }
      s::cord(cr, m, 22, 34);
      for (double side : {-1.0, 1.0}) {
        // The cups use the same 252 offset as the ends of the band, so change both together. The
        // inner ellipse is centred on the cup: 280 plus half of 120 is 340.
        const double x = kCx + side * 252;
        cairo_new_path(cr);
        s::roundedRect(cr, x - 34, 280, 68, 120, 30);
        s::fillAndOutline(cr, sc);
        cairo_new_path(cr);
        s::ellipse(cr, x, 340, 18, 40);
        s::setColor(cr, (d.trims & kNeon) ? g : s::darker(sc, 0.2));
        cairo_fill(cr);
        if (d.trims & kNeon) {
          cairo_new_path(cr);
          cairo_move_to(cr, x, 300);
          cairo_line_to(cr, x, 380);
          neon(cr, g, 5);
        }
      }
      pinX = kCx, pinY = headTop(kCx, 36);
      break;
    }
    case Kind::Kanzashi: {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + 130, 130);
      cairo_line_to(cr, kCx + 260, 260);
      s::cord(cr, mt, 7, 14);
      sakura(cr, kCx + 140, 140, 40, m, ac);
      sakura(cr, kCx + 185, 118, 26, sc, ac);
      sakura(cr, kCx + 100, 176, 24, s::hex(0xffd0de), ac);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + 150 + i * 18, 170);
        // Each strand hangs 14 units lower than the one before, with its blossom 10 below the end:
        // the last stops at 268 with a blossom at 278.
        cairo_line_to(cr, kCx + 150 + i * 18, 240 + i * 14);
        s::detailLine(cr, mt, 4);
        sakura(cr, kCx + 150 + i * 18, 250 + i * 14, 11, s::hex(0xffd0de), ac);
      }
      pinX = kCx + 140, pinY = 140;
      break;
    }
    case Kind::Kasa: {
      piece(cr, [](cairo_t* k) { smoothPath(k, {corner(kCx - 330, 200), corner(kCx, 30), corner(kCx + 330, 200), {kCx, 222}}); }, f, 14);
      for (double dx = -240; dx <= 240; dx += 60) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, 40);
        cairo_line_to(cr, kCx + dx, 210);
        crease(cr, m, 3);
      }
      pinX = kCx, pinY = 60;
      break;
    }
    case Kind::Veil: {
      // One closed outline forms the whole sheet: over the head, down the outer right side, back
      // up the inner one, across at 180 and likewise on the left. The middle stays open, so the
      // face is not covered.
      piece(cr, [](cairo_t* k) {
        smoothPath(k, {corner(kCx - 200, 140), {kCx, 110}, corner(kCx + 200, 140), {kCx + 290, 400}, {kCx + 300, 620},
                       {kCx + 260, 640}, {kCx + 250, 380}, {kCx + 200, 200}, {kCx, 180}, {kCx - 200, 200}, {kCx - 250, 380},
                       {kCx - 260, 640}, {kCx - 300, 620}, {kCx - 290, 400}});
      }, printed(s::withAlpha(w, 0.55), Print::Dots, s::withAlpha(w, 0.9), 0.5), 8);
      crown(cr, kCx, 128, 120, 60, mt, g);
      pinX = kCx, pinY = 108;
      break;
    }
    case Kind::Halo: {
      cairo_new_path(cr);
      s::ellipse(cr, kCx, 64, 150, 32);
      s::cord(cr, (d.trims & kNeon) ? g : s::hex(0xffe27a), 13, 24);
      pinX = kCx, pinY = 40;
      break;
    }
    case Kind::Horns: {
      crownBand(cr, kCx - 236, kCx + 236, 14, 16, s::hex(0x2a2431));
      // The points describe the left horn; bothSides takes care of the other one.
      bothSides(cr, [&] {
        piece(cr, [](cairo_t* k) { smoothPath(k, {corner(kCx - 160, 150), {kCx - 190, 110}, corner(kCx - 200, 40), {kCx - 150, 90}, corner(kCx - 110, 130)}); },
              plain(m), 8);
      });
      pinX = kCx - 60, pinY = headTop(kCx - 60, 24);
      break;
    }
    case Kind::Goggles: {
      // The negative lift moves the strap down: its edges run 40 and 64 units below the head's
      // outline.
      crownBand(cr, kCx - 240, kCx + 240, -40, 24, s::hex(0x1b1b2a));
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        s::ellipse(cr, kCx + side * 80, 196, 66, 44);
        s::fillAndOutline(cr, m);
        cairo_new_path(cr);
        s::ellipse(cr, kCx + side * 80, 196, 48, 30);
        s::setColor(cr, s::withAlpha(g, 0.85));
        cairo_fill(cr);
        s::sparkle(cr, kCx + side * 80 - 18, 186, 9);
      }
      // Neon retraces the edge of the lens fill, so these ellipses must keep its size of 48 by 30.
      if (d.trims & kNeon) {
        cairo_new_path(cr);
        s::ellipse(cr, kCx - 80, 196, 48, 30);
        neon(cr, g, 4);
        cairo_new_path(cr);
        s::ellipse(cr, kCx + 80, 196, 48, 30);
        neon(cr, g, 4);
      }
      pinX = kCx + 190, pinY = 180;
      break;
    }
    case Kind::Bandana: {
      // A kerchief tied over the hair: it hugs the crown's round shape, its
      // folded hem crosses high on the forehead, and the knot with its two
      // tails sits at the side of the head.
      piece(cr, [](cairo_t* k) {
        std::vector<Pt> p;
        for (double x = kCx - 262; x <= kCx + 262.1; x += 524.0 / 10) p.push_back({x, headTop(x, 30)});
        // Has to come before the three lower points are added: at this moment back is still the
        // right-hand end of the arc.
        p.front().corner = p.back().corner = true;
        p.push_back({kCx + 210, 214});
        p.push_back({kCx, 190});
        p.push_back({kCx - 210, 214});
        smoothPath(k, p);
      }, f, 14);
      flat(cr, [](cairo_t* k) {
        smoothPath(k, {corner(kCx - 250, 236), {kCx - 200, 200}, {kCx, 176}, {kCx + 200, 200}, corner(kCx + 250, 236),
                       {kCx + 200, 218}, {kCx, 196}, {kCx - 200, 218}});
      }, sc);
      for (double turn : {-0.5, 0.35}) {
        piece(cr, [turn](cairo_t* k) {
          // Cairo transforms points as they enter the path and does not save the path with the
          // state, so the restore below drops the rotation but leaves the tail where it was
          // placed.
          cairo_save(k);
          cairo_translate(k, kCx + 250, 226);
          cairo_rotate(k, turn);
          smoothPath(k, {corner(0, -14), {46, -26}, corner(86, -4), {52, 8}, corner(0, 14)});
          cairo_restore(k);
        }, f, 8);
      }
      // The knot comes last and hides the roots of both tails, which start around the same point.
      cairo_new_path(cr);
      s::ellipse(cr, kCx + 250, 226, 22, 18);
      s::fillAndOutline(cr, sc, s::kThinLineWidth + 1);
      pinX = kCx - 100, pinY = 150;
      break;
    }
    case Kind::Maid: {
      crownBand(cr, kCx - 226, kCx + 226, 14, 20, w);
      for (double x = kCx - 180; x <= kCx + 180; x += 36) {
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half of the circle, as y grows downwards, and closing the
        // path gives the frill a flat base. Radius 22 at a spacing of 36 makes neighbours overlap
        // by 8.
        cairo_arc(cr, x, headTop(x, 34), 22, kPi, 2 * kPi);
        cairo_close_path(cr);
        s::fillAndOutline(cr, w, s::kThinLineWidth);
      }
      // This narrower band lies within the white one: it spans lifts 8 to -2 against 14 to -6, so
      // white shows on both sides of it.
      crownBand(cr, kCx - 226, kCx + 226, 8, 10, m);
      pinX = kCx - 200, pinY = headTop(kCx - 200, 10);
      break;
    }
  }
  // Trims are painted in the order of these tests, so later ones cover earlier ones. A bow and a
  // flower share the pin point, for example, and the bow ends up in front.
  if (d.trims & kStars) {
    Rng rng = rngFor(it, "stars");
    for (int i = 0; i < 5; ++i) starCharm(cr, pinX + rng.range(-80, 80), pinY + rng.range(-40, 30), rng.range(16, 24), g);
  }
  if (d.trims & kHearts) {
    heartCharm(cr, pinX - 30, pinY, 30, ac);
    heartCharm(cr, pinX + 24, pinY - 14, 22, sc);
  }
  // The lift below follows the hat: 44 is what the beanie's ribs use and 36 is the headphone
  // band's, so the ears stand on the hat and not on the bare head.
  if (d.trims & (kCatEars | kBunnyEars | kSpikes)) {
    // Ears and spikes stand on the hat's crown: knitted cat ears, long bunny
    // ears on a band, a punk row of spikes.
    const double lift = d.kind == Kind::Beanie ? 44 : d.kind == Kind::Headphones ? 36 : 20;
    if (d.trims & kCatEars) {
      bothSides(cr, [&] {
        // Both feet are sunk, by 14 and 10 units, below the lifted outline so that the ear's base
        // overlaps the hat.
        const double x0 = kCx - 200, x1 = kCx - 90, base0 = headTop(x0, lift) + 14, base1 = headTop(x1, lift) + 10;
        piece(
            cr,
            [&](cairo_t* k) {
              smoothPath(k, {corner(x0, base0),
                             {x0 - 4, base0 - 50},
                             corner(x0 + 6, base0 - 96),
                             {x0 + 60, base1 - 70},
                             corner(x1, base1)});
            },
            plain(d.kind == Kind::Headphones ? sc : m), 8);
        flat(
            cr,
            [&](cairo_t* k) {
              smoothPath(k, {corner(x0 + 20, base0 - 10), corner(x0 + 18, base0 - 66), corner(x1 - 24, base1 - 10)});
            },
            s::lighter(ac, 0.3));
      });
    }
    if (d.trims & kBunnyEars) {
      bothSides(cr, [&] {
        const double x = kCx - 90, base = headTop(x, lift) + 8;
        cairo_save(cr);
        // Points go through these calls in reverse: scaled, then rotated outwards, then moved to
        // the base. The highest point, at -154, thus ends up about 102 units along the ear's axis.
        cairo_translate(cr, x, base);
        cairo_rotate(cr, -0.38);
        cairo_scale(cr, 0.95, 0.66);  // the head's crown is close to the top of the box
        piece(
            cr,
            [](cairo_t* k) {
              smoothPath(k, {corner(-24, 6), {-32, -70}, {-18, -146}, {6, -154}, {26, -110}, {24, -30}, corner(20, 6)});
            },
            plain(m), 8);
        flat(
            cr,
            [](cairo_t* k) {
              smoothPath(k, {corner(-11, -10), {-17, -76}, {-5, -130}, {10, -118}, {11, -54}, corner(7, -10)});
            },
            s::lighter(ac, 0.35));
        cairo_restore(cr);
      });
    }
    if (d.trims & kSpikes) {
      for (int i = 0; i < 7; ++i) {
        const double x = kCx - 180 + i * 60, y = headTop(x, lift) + 10;
        // nx grows with the distance from the centre and fans the spikes out. The middle one
        // stands straight, its tip 64 above y; the last, 180 out, leans about 28 units sideways
        // and rises about 12 less.
        const double nx = (x - kCx) / 260;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 20, y + 6);
        cairo_line_to(cr, x + nx * 40, y - 64 + std::abs(nx) * 18);
        cairo_line_to(cr, x + 20, y + 6);
        cairo_close_path(cr);
        s::fillAndOutline(cr, mt, s::kThinLineWidth + 1);
      }
    }
  }
  if (d.trims & kMoon) moon(cr, pinX, pinY, 26, g);
  if (d.trims & kFeather) feather(cr, pinX + 10, pinY, 110, 0.5, sc);
  if (d.trims & kFlower) {
    cairo_new_path(cr);
    s::flower(cr, pinX, pinY, 34, 5);
    s::fillAndOutline(cr, sc, s::kThinLineWidth);
    cairo_new_path(cr);
    cairo_arc(cr, pinX, pinY, 10, 0, 2 * kPi);
    s::fillAndOutline(cr, s::hex(0xffe27a), 3);
  }
  if (d.trims & kBow) s::bow(cr, pinX, pinY, 96, ac);
  if (d.trims & kPin) bat(cr, pinX, pinY, 60, ac);
  if (d.trims & kGem) gem(cr, pinX, pinY, 16, g);
  if (d.trims & kStuds) {
    // Six studs, 64 apart. On the beanie and the cap they sit in a straight row at 190; on other
    // hats they follow the head's curve.
    for (double x = kCx - 160; x <= kCx + 160; x += 64) stud(cr, x, (d.kind == Kind::Beanie || d.kind == Kind::Cap) ? 190 : headTop(x, 24), 7, mt);
  }
  if (d.trims & kChain) {
    // A chain of little outlined links swinging across the hat (over the hair
    // for a crown), never a grey line across the forehead.
    const double top = d.kind == Kind::Crown ? 128 : 200, sag = d.kind == Kind::Crown ? 26 : 40;
    for (int i = 0; i <= 14; ++i) {
      // 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is the exact drop at the lowest
      // link: 128 + 26 = 154 on a crown, 200 + 40 = 240 elsewhere.
      const double t = i / 14.0, x = kCx - 150 + 270 * t, y = top + sag * 4 * t * (1 - t);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, i % 2 ? 0.3 : -0.3);
      cairo_new_path(cr);
      s::ellipse(cr, 0, 0, 11, 7);
      s::cord(cr, s::lighter(mt, 0.25), 4, 8);
      cairo_restore(cr);
    }
  }
  if (d.trims & kPearls)
    for (int i = 0; i < 9; ++i) pearl(cr, kCx - 150 + i * 38, headTop(kCx - 150 + i * 38, 8), 8);
  if (d.trims & kLace) s::lace(cr, kCx - 160, kCx + 160, headTop(kCx, 18) + 6, 16, w);
  if (d.trims & kVeil) {
    // A birdcage net falling from the pin to one side of the brow: a diamond
    // mesh with a scalloped edge, open enough that hair and face show through.
    const double x0 = pinX, y0 = pinY;
    // Kept as a lambda because the outline is needed twice, as the clip and as the drawn edge, and
    // cairo_clip clears the current path in between.
    const style::Shape net = [&](cairo_t* k) {
      smoothPath(k, {corner(x0 - 70, y0 - 6), {x0 - 120, y0 + 70}, {x0 - 40, y0 + 150}, {x0 + 60, y0 + 130},
                     {x0 + 110, y0 + 60}, corner(x0 + 70, y0 - 6)});
    };
    cairo_save(cr);
    cairo_new_path(cr);
    net(cr);
    cairo_clip(cr);
    s::setColor(cr, s::withAlpha(s::hex(0x2a2431), 0.06));
    cairo_paint(cr);
    // Two sets of 45 degree lines cross to form the diamonds. They run past the net's outline and
    // rely on the clip to trim them.
    for (double u = -260; u <= 260; u += 22) {
      cairo_new_path(cr);
      cairo_move_to(cr, x0 + u - 160, y0 - 20);
      cairo_line_to(cr, x0 + u + 160, y0 + 300);
      cairo_move_to(cr, x0 + u + 160, y0 - 20);
      cairo_line_to(cr, x0 + u - 160, y0 + 300);
      s::detailLine(cr, s::withAlpha(s::kOutline, 0.55), 2.5);
    }
    // The clip has to go before the edge is stroked, or the outer half of that line would be cut
    // off.
    cairo_restore(cr);
    cairo_new_path(cr);
    net(cr);
    s::detailLine(cr, s::withAlpha(s::kOutline, 0.8), s::kThinLineWidth);
  }
  // Headphones, goggles and the halo have already used the glow in their own cases. On other hats
  // the line runs 20 units below the head's outline: up 20 by the lift, down 40 by the addition.
  if (d.trims & kNeon && d.kind != Kind::Headphones && d.kind != Kind::Goggles && d.kind != Kind::Halo) {
    cairo_new_path(cr);
    for (double t = -1; t <= 1.001; t += 0.1) {
      const double x = kCx + t * 200;
      const double y = headTop(x, 20) + 40;
      if (t == -1) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    neon(cr, g, 5);
  }
  cairo_restore(cr);
}

// Free items take their row by index, so inserting or reordering rows changes which hat an
// existing item shows.
const HatDesign kEveryday[] = {
    {Kind::Beret, Print::Plain, kNone, -6},
    {Kind::Ribbon, Print::Plain, kNone},  // the example character's big bow
    {Kind::Beanie, Print::Plain, kPom},
    {Kind::Headband, Print::Plain, kBow},
    {Kind::Cap, Print::Plain, kNone},
    {Kind::FlowerCrown, Print::Plain, kNone},
    {Kind::Bucket, Print::Checks, kNone},
    {Kind::BowClip, Print::Dots, kNone},
    {Kind::SunHat, Print::Plain, kFlower},
    {Kind::Clips, Print::Plain, kNone},
    {Kind::Beanie, Print::Stripes, kNone},
    {Kind::Headband, Print::Dots, kHearts},
    {Kind::Beret, Print::Plaid, kBow, 5},
    {Kind::Crown, Print::Plain, kNone},
    {Kind::Bandana, Print::Dots, kNone},
    {Kind::Cap, Print::Stars, kBow},
    {Kind::Witch, Print::Plain, kStars},
    {Kind::Headphones, Print::Plain, kNone},
};

// Ten rows, like the ten hats the catalogue gives this world, so variants 0 to 9 have a row each.
// The same holds for the four tables below.
const HatDesign kGoth[] = {
    {Kind::Witch, Print::Plain, kMoon | kStars},
    {Kind::Maid, Print::Plain, kBow},
    {Kind::TopHat, Print::Plain, kVeil | kBow},
    {Kind::Horns, Print::Plain, kBow},
    {Kind::BowClip, Print::Bats, kPin},
    {Kind::Beret, Print::Plain, kPin, -6},
    {Kind::Headband, Print::Plain, kBow | kLace},
    {Kind::Beanie, Print::Crosses, kPom},
    {Kind::Crown, Print::Plain, kVeil},
    {Kind::Ribbon, Print::Stripes, kMoon},
};

const HatDesign kAsian[] = {
    {Kind::Kanzashi, Print::Plain, kNone},    {Kind::Kasa, Print::Plain, kFlower},
    {Kind::FlowerCrown, Print::Plain, kNone}, {Kind::Headband, Print::Sakura, kBunnyEars, -4},
    {Kind::Headband, Print::Waves, kFlower},  {Kind::Kanzashi, Print::Plain, kPearls},
    {Kind::Bandana, Print::Sakura, kNone},    {Kind::BowClip, Print::Sakura, kFlower, 30},
    {Kind::Kasa, Print::Waves, kNone, 10},    {Kind::Crown, Print::Plain, kFlower},
};

const HatDesign kCyber[] = {
    {Kind::Headphones, Print::Plain, kNeon},
    {Kind::Goggles, Print::Plain, kNeon},
    {Kind::Cap, Print::Circuit, kNeon},
    {Kind::Halo, Print::Plain, kNeon},
    {Kind::Beanie, Print::Plain, kNeon | kCatEars},
    {Kind::Headband, Print::Plain, kNeon | kGem},
    {Kind::Goggles, Print::Plain, kNone, -18},
    {Kind::Headphones, Print::Checks, kNeon | kCatEars},
    {Kind::Bucket, Print::Circuit, kNeon},
    {Kind::Horns, Print::Plain, kNeon},
};

const HatDesign kRock[] = {
    {Kind::Bandana, Print::Plaid, kStuds, 10}, {Kind::Cap, Print::Plain, kStuds | kChain, -14},
    {Kind::Beanie, Print::Plain, kSpikes, -8}, {Kind::TopHat, Print::Plain, kFeather},
    {Kind::Horns, Print::Plain, kStuds},       {Kind::Headband, Print::Lightning, kStars},
    {Kind::Beret, Print::Leather, kStuds, 6},  {Kind::Crown, Print::Plain, kChain},
    {Kind::Bucket, Print::Checks, kChain, 9},  {Kind::Headband, Print::Plain, kSpikes | kStuds},
};

const HatDesign kPrincess[] = {
    {Kind::Crown, Print::Plain, kPearls, -12},
    {Kind::Veil, Print::Plain, kNone},
    {Kind::Ribbon, Print::Hearts, kGem},
    {Kind::FlowerCrown, Print::Plain, kPearls},
    {Kind::SunHat, Print::Plain, kBow | kFlower},
    {Kind::Halo, Print::Plain, kStars, 14},
    {Kind::Headband, Print::Plain, kBunnyEars | kPearls},
    {Kind::BowClip, Print::Hearts, kGem, -26},
    {Kind::TopHat, Print::Plain, kFlower | kVeil, -30},
    {Kind::Beret, Print::Dots, kHearts, 14},
};

}  // namespace

// World themes choose by variant, the position within their own group; the rest choose by index.
// Catalogue hat 13, for example, is variant 3 of the Asian group and takes the fourth entry of
// kAsian.
void drawHeadwear(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: drawHat(cr, pick(kGoth, it.variant), it); break;
    case Theme::Asian: drawHat(cr, pick(kAsian, it.variant), it); break;
    case Theme::Cyberpunk: drawHat(cr, pick(kCyber, it.variant), it); break;
    case Theme::RockStar: drawHat(cr, pick(kRock, it.variant), it); break;
    case Theme::Princess: drawHat(cr, pick(kPrincess, it.variant), it); break;
    default: drawHat(cr, pick(kEveryday, it.index), it); break;
  }
}

CategoryArt headwearArt() {
  // The 18 equals the number of rows in kEveryday, so look here when that table grows or shrinks.
  return {"gorro", 18, {180, 0, 640, 420}, oneDrawing(drawHeadwear)};
}

}  // namespace artgen::clothes

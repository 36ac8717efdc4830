// Hair: the fringe with the crown ("cabelloFrente", drawn over the face), the
// back hair ("cabelloAtras", behind the body) and the tails ("colitas", behind
// the body too). All colourable: light neutral tones with shading and strand
// lines that keep their shape under any tint.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "character/anatomy.h"
#include "character/items.h"
#include "character/paint.h"

namespace artgen::character {
namespace {

using style::hex;
using style::Rgb;

const Rgb kStrand = style::withAlpha(style::kNeutralLine, 0.75);
const Rgb kShine = hex(0xffffff, 0.95);

// Strand lines: curves from (x, top) towards (x + lean, bottom), clipped to `shape`.
void strandLines(cairo_t* cr, const style::Shape& shape, double x0, double x1, double top,
                 double bottom, int count, double lean) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  for (int i = 0; i < count; ++i) {
    const double x = x0 + (x1 - x0) * (i + 0.5) / count;
    const double bend = (x - 500) * 0.25;
    cairo_new_path(cr);
    cairo_move_to(cr, x - bend * 0.6, top);
    cairo_curve_to(cr, x - bend * 0.2, top + (bottom - top) * 0.4, x + lean * 0.5, bottom - (bottom - top) * 0.3,
                   x + lean, bottom);
    style::detailLine(cr, kStrand, style::kThinLineWidth);
  }
  cairo_restore(cr);
}

// Fills, shades and outlines a colourable hair shape.
void hairMass(cairo_t* cr, const style::Shape& shape, double shadeDx = -18, double shadeDy = -16) {
  colourablePart(cr, shape, shadeDx, shadeDy);
}

// The glossy "angel ring" across the crown: a soft shaded band with white glints.
void crownShine(cairo_t* cr, const style::Shape& shape, double y) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  const auto band = [&](double from, double to) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 500, y + 175);
    cairo_scale(cr, 215, 175);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
  };
  band(M_PI * 1.12, M_PI * 1.88);
  style::setColor(cr, style::withAlpha(style::kNeutralShade, 0.9));
  cairo_set_line_width(cr, 26);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double from = M_PI * (1.2 + i * 0.16);
    band(from, from + M_PI * 0.07);
    style::setColor(cr, kShine);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---- Fringe ----------------------------------------------------------------------

enum class Tips { Pointed, Round, Blunt, Swept, Parted, Curtain, Choppy, SidePart };
enum class Crown { Smooth, Fluffy, Spiky };
enum class Locks { Pointed, Blunt, Curled, Short };

struct FringeDesign {
  Tips tips;
  int strands;        // across the forehead
  double length;      // y of the strand tips
  double sideLength;  // y of the side locks' tips
  double sweep;       // sideways lean of the tips
  bool ahoge = false; // a cowlick on top
  int clip = 0;       // 0 none, 1 star clip, 2 bow, 3 heart clip, 4 headband, 5 flower, 6 crossed pins
  Crown crown = Crown::Smooth;
  Locks locks = Locks::Pointed;
  double depth = 58;  // how far the gaps between strands reach up
};

FringeDesign fringeDesign(int n) {
  if (n == 0) {  // the default: soft pointed strands leaning a little to one side
    FringeDesign d{Tips::Pointed, 5, 302, 500, 12, false, 0};
    d.depth = 52;
    return d;
  }
  if (n == 20) return {Tips::Swept, 6, 310, 560, 26, true, 2};    // the example look
  static const Tips tips[] = {Tips::Pointed, Tips::Round, Tips::Blunt, Tips::Swept,
                              Tips::Parted,  Tips::Curtain, Tips::Choppy, Tips::SidePart};
  const Tips t = tips[static_cast<size_t>(n % 8)];
  static const int clips[] = {0, 4, 1, 0, 5, 2, 0, 6, 3, 0};
  FringeDesign d{t,
                 4 + (n * 3) % 5,
                 280.0 + 12 * ((n / 2) % 4),
                 440.0 + 50 * ((n / 3) % 4),
                 t == Tips::Swept ? (n % 2 ? 30.0 : -30.0) : 0.0,
                 n % 4 == 3,
                 clips[static_cast<size_t>(n % 10)]};
  d.crown = static_cast<Crown>((n / 3) % 3);
  d.locks = static_cast<Locks>((n * 7 / 5) % 4);
  if (d.tips == Tips::Blunt) d.locks = Locks::Blunt;  // a hime cut
  if (d.locks == Locks::Short) d.sideLength = 400;
  return d;
}

// The outer edge of the hair over the crown, from the right temple to the left.
void crownEdge(cairo_t* cr, Crown crown) {
  const double cx = 500, cy = 345, rx = 258, ry = 255;
  const int bumps = 9;
  const auto at = [&](double angle, double grow) {
    return std::pair{cx + (rx + grow) * std::cos(angle), cy + (ry + grow) * std::sin(angle)};
  };
  if (crown == Crown::Smooth) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, 0, -M_PI);
    cairo_restore(cr);
    return;
  }
  const auto [x0, y0] = at(0, 0);
  cairo_line_to(cr, x0, y0);
  for (int i = 0; i < bumps; ++i) {
    const double a0 = -M_PI * i / bumps, a1 = -M_PI * (i + 1) / bumps, mid = (a0 + a1) / 2;
    const auto [x1, y1] = at(a1, 0);
    if (crown == Crown::Fluffy) {
      const auto [c1x, c1y] = at(a0 - (a1 - a0) * -0.1, 26);
      const auto [c2x, c2y] = at(a1 + (a1 - a0) * -0.1, 26);
      cairo_curve_to(cr, c1x, c1y, c2x, c2y, x1, y1);
    } else {
      // A spiky tuft leaning back along the contour.
      const auto [px, py] = at(mid + (a1 - a0) * 0.3, i == 0 || i == bumps - 1 ? 14 : 34);
      cairo_line_to(cr, px, py);
      cairo_line_to(cr, x1, y1);
    }
  }
}

// One side lock hanging from the temple, drawn for the viewer's right side:
// from the fringe's inner edge at (704, 330) down and back up to (758, 350).
void sideLock(cairo_t* cr, Locks locks, double tip) {
  switch (locks) {
    case Locks::Blunt:
      cairo_curve_to(cr, 712, 380, 716, tip - 60, 718, tip - 16);
      cairo_curve_to(cr, 722, tip + 6, 748, tip + 10, 762, tip - 8);
      cairo_curve_to(cr, 770, tip - 80, 766, 420, 758, 350);
      break;
    case Locks::Curled:
      cairo_curve_to(cr, 716, 380, 730, tip - 80, 704, tip - 20);
      cairo_curve_to(cr, 700, tip + 10, 740, tip + 20, 760, tip - 10);
      cairo_curve_to(cr, 780, tip - 60, 764, 420, 758, 350);
      break;
    default:
      cairo_curve_to(cr, 716, 380, 722, tip - 60, 712, tip);
      cairo_curve_to(cr, 740, tip - 30, 760, tip - 90, 758, 350);
      break;
  }
}

void fringePath(cairo_t* cr, const FringeDesign& d) {
  const double left = 296, right = 704, side = d.sideLength;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left, 330);
  const int k = d.strands;
  const double width = (right - left) / k;
  for (int i = 0; i < k; ++i) {
    const double a = left + width * i, b = a + width;
    const double centre = (a + b) / 2;
    double tipY = d.length + (d.tips == Tips::Choppy ? ((i * 37) % 3) * 14 - 14 : 0);
    // Shorter towards the temples so the fringe frames the face.
    tipY -= std::pow(std::fabs(centre - 500) / 210, 2) * 30;
    double valley = d.length - d.depth;
    if (d.tips == Tips::Parted && i == k / 2) valley = 170;
    if (d.tips == Tips::Curtain && (i == k / 2 || i == (k - 1) / 2)) tipY = 230, valley = 150;
    if (d.tips == Tips::SidePart) {
      // Parted on the viewer's left: short there, a long swoop over the right.
      tipY = d.length - 70 + 110.0 * i / std::max(1, k - 1);
      valley = i == 0 ? 190 : tipY - 70;
    }
    const double tipX = centre + d.sweep + (d.tips == Tips::SidePart ? width * 0.35 : 0);
    const double endValley = i == k - 1 ? 330 : valley;
    switch (d.tips) {
      case Tips::Round:
        cairo_curve_to(cr, a + 2, tipY - 10, a + width * 0.2, tipY + 8, centre, tipY + 6);
        cairo_curve_to(cr, b - width * 0.2, tipY + 8, b - 2, tipY - 10, b, endValley);
        break;
      case Tips::Blunt:
        // A hime fringe: each strand's end a soft, nearly straight curve, with a
        // small notch between neighbours instead of a squared step.
        cairo_curve_to(cr, a + width * 0.05, tipY - 10, a + width * 0.2, tipY + 4, centre, tipY + 5);
        cairo_curve_to(cr, b - width * 0.2, tipY + 4, b - width * 0.06, tipY - 2, b, i == k - 1 ? tipY - 16 : tipY - 22);
        if (i == k - 1) cairo_curve_to(cr, b + 4, tipY - 60, b, endValley + 30, b, endValley);
        break;
      default:
        cairo_curve_to(cr, a + width * 0.15, valley + 30, tipX - width * 0.15, tipY - 30, tipX, tipY);
        cairo_curve_to(cr, tipX + width * 0.05, tipY - 34, b - width * 0.1, endValley + 24, b, endValley);
        break;
    }
  }
  // Right side lock down the cheek, then over the crown, then the left lock
  // (the right one's mirror, traced upwards).
  sideLock(cr, d.locks, side);
  crownEdge(cr, d.crown);
  switch (d.locks) {
    case Locks::Blunt:
      cairo_curve_to(cr, 234, 420, 230, side - 80, 238, side - 8);
      cairo_curve_to(cr, 252, side + 10, 278, side + 6, 282, side - 16);
      cairo_curve_to(cr, 284, side - 60, 288, 380, left, 330);
      break;
    case Locks::Curled:
      cairo_curve_to(cr, 236, 420, 220, side - 60, 240, side - 10);
      cairo_curve_to(cr, 260, side + 20, 300, side + 10, 296, side - 20);
      cairo_curve_to(cr, 270, side - 80, 284, 380, left, 330);
      break;
    default:
      cairo_curve_to(cr, 240, side - 90, 260, side - 30, 288, side);
      cairo_curve_to(cr, 278, side - 60, 284, 380, left, 330);
      break;
  }
  cairo_close_path(cr);
}

void hairClip(cairo_t* cr, int clip) {
  const double x = 650, y = 228;
  switch (clip) {
    case 1:
      cairo_new_path(cr);
      style::star(cr, x, y, 26, 12, 5, 0.2);
      style::fillAndOutline(cr, hex(0xffe48a), style::kThinLineWidth + 1);
      break;
    case 2: style::bow(cr, x, y - 10, 96, hex(0xff9ecb)); break;
    case 3:
      cairo_new_path(cr);
      style::heart(cr, x, y, 40);
      style::fillAndOutline(cr, hex(0xff7aa8), style::kThinLineWidth + 1);
      style::sparkle(cr, x - 8, y - 6, 4);
      break;
    case 4: {
      // A headband across the crown with a little bow at one side.
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, 500, 345);
      cairo_scale(cr, 236, 232);
      cairo_arc(cr, 0, 0, 1, M_PI * 1.08, M_PI * 1.92);
      cairo_restore(cr);
      style::cord(cr, hex(0x9fd8f0), 18, 30);
      style::bow(cr, 300, 190, 70, hex(0x9fd8f0));
      break;
    }
    case 5:
      cairo_new_path(cr);
      style::flower(cr, x, y, 30, 5);
      style::fillAndOutline(cr, hex(0xfff4f8), style::kThinLineWidth + 1);
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
      style::fillAndOutline(cr, hex(0xffd45c), style::kThinLineWidth);
      break;
    case 6:
      // Two crossed hairpins.
      for (double angle : {-0.5, 0.5}) {
        cairo_save(cr);
        cairo_translate(cr, x - 10, y + 10);
        cairo_rotate(cr, angle);
        cairo_new_path(cr);
        style::roundedRect(cr, -34, -6, 68, 12, 6);
        style::fillAndOutline(cr, hex(0xff8fb8), style::kThinLineWidth);
        cairo_restore(cr);
      }
      break;
    default: break;
  }
}

void drawFringe(cairo_t* cr, int n) {
  const FringeDesign d = fringeDesign(n);
  const style::Shape shape = [&](cairo_t* c) { fringePath(c, d); };
  if (d.ahoge) {
    cairo_new_path(cr);
    cairo_move_to(cr, 492, 96);
    cairo_curve_to(cr, 470, 40, 520, 20, 548, 34);
    cairo_curve_to(cr, 520, 40, 500, 60, 512, 96);
    cairo_close_path(cr);
    style::fillAndOutline(cr, style::kNeutral);
  }
  hairMass(cr, shape);
  crownShine(cr, shape, 170);
  strandLines(cr, shape, 320, 680, 200, d.length - 20, d.strands + 1, d.sweep);
  // Side lock strands.
  mirrored(cr, [&](double) {
    cairo_new_path(cr);
    cairo_move_to(cr, 276, 360);
    cairo_curve_to(cr, 272, 420, 280, d.sideLength - 80, 286, d.sideLength - 20);
    style::detailLine(cr, kStrand, style::kThinLineWidth);
  });
  hairClip(cr, d.clip);
}

// ---- Back hair ---------------------------------------------------------------------
//
// Back hair is a mass of tapered locks hanging from behind the head: a dome over
// the crown, a mantle down to where the locks part, and the locks themselves,
// each bowing, tapering and (for some cuts) hooking its tip. The locks overlap
// and are drawn as one outlined silhouette.

struct Point2 {
  double x, y;
};

// A lock from a root of half width `w` to `tip`, bowing sideways by `bend` and,
// with `curl` (units, + to the viewer's right), hooking its tip back up.
void lockPath(cairo_t* cr, Point2 root, double w, Point2 tip, double bend, double curl) {
  const double dx = tip.x - root.x, dy = tip.y - root.y, len = std::hypot(dx, dy);
  const double nx = dy / len, ny = -dx / len;  // the lock's right-hand side as it hangs down
  const auto at = [&](double t, double side, double bow) {
    return Point2{root.x + dx * t + nx * side + bend * bow, root.y + dy * t + ny * side};
  };
  const Point2 left = at(0, -w, 0), right = at(0, w, 0);
  const Point2 l1 = at(0.4, -w * 1.08, 1), l2 = at(0.8, -w * 0.5, 0.8);
  const Point2 r2 = at(0.8, w * 0.4, 0.8), r1 = at(0.4, w * 1.0, 1);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, right.x, right.y);
  cairo_line_to(cr, left.x, left.y);
  cairo_curve_to(cr, l1.x, l1.y, l2.x, l2.y, tip.x, tip.y);
  Point2 end = tip;
  if (curl != 0) {
    // The tip turns and comes back up a little: a soft hook.
    end = {tip.x + curl * 0.7, tip.y - std::fabs(curl) * 1.1};
    cairo_curve_to(cr, tip.x + curl * 0.45, tip.y + std::fabs(curl) * 0.35, tip.x + curl * 0.9,
                   tip.y - std::fabs(curl) * 0.2, end.x, end.y);
  }
  cairo_curve_to(cr, r2.x + (end.x - tip.x) * 0.6, r2.y, r1.x, r1.y, right.x, right.y);
  cairo_close_path(cr);
}

enum class Cut { Even, Rounded, Vee, Layered, Hime, Flip, Bob, Wavy };

struct BackDesign {
  double length;      // y of the longest tips
  int locks;          // across the back
  double halfWidth;   // of the mass where the locks part
  Cut cut;
  double curl = 0;    // how far the tips hook (units)
  double wave = 0;    // alternate locks bow this much
  bool ribbon = false;
};

BackDesign backDesign(int n) {
  static const BackDesign designs[] = {
      {760, 7, 270, Cut::Rounded},          {900, 8, 280, Cut::Vee, 0, 0, true},
      {1050, 9, 290, Cut::Rounded, 0, 16},  {640, 6, 262, Cut::Bob, 34},
      {1180, 9, 300, Cut::Layered},         {820, 7, 300, Cut::Flip, 36},
      {980, 8, 272, Cut::Hime},             {1100, 9, 320, Cut::Wavy, 22, 34},
      {700, 6, 286, Cut::Flip, 28, 0, true}, {900, 7, 262, Cut::Layered, 0, 12, true},
      {1220, 10, 300, Cut::Vee, 0, 10},     {600, 6, 280, Cut::Flip, 40},
      {1000, 8, 340, Cut::Wavy, 30, 44},    {860, 8, 282, Cut::Rounded, 26, 0, true},
      {1120, 9, 286, Cut::Hime, 0, 14},     {760, 7, 320, Cut::Layered, 24},
      {1260, 10, 280, Cut::Even, 0, 8},     {950, 8, 300, Cut::Vee, 0, 22, true},
  };
  return designs[static_cast<size_t>(n) % std::size(designs)];
}

// Where lock i of the design parts from the mass and where its tip hangs.
struct Lock {
  Point2 root, tip;
  double w, bend, curl;
};

std::vector<Lock> backLocks(const BackDesign& d) {
  std::vector<Lock> locks;
  const int k = std::min(d.locks, 8);  // broad clumps read better than many thin spikes
  const double rootY = std::min(d.length - 230, 560.0);
  const double span = 2 * d.halfWidth;
  for (int i = 0; i < k; ++i) {
    const double u = (i + 0.5) / k * 2 - 1;  // -1 at the viewer's left, 1 at the right
    const double side = u < 0 ? -1 : 1;
    double tipY = d.length;
    switch (d.cut) {
      case Cut::Even: tipY -= 24 * std::fabs(u); break;
      case Cut::Rounded: tipY -= 80 * u * u; break;
      case Cut::Vee: tipY -= 170 * std::fabs(u); break;
      case Cut::Layered: tipY -= (i % 2 ? 90 : 0) + 50 * u * u; break;
      case Cut::Hime: tipY -= 14 * std::fabs(u); break;
      case Cut::Flip: case Cut::Bob: tipY -= 40 * u * u; break;
      case Cut::Wavy: tipY -= 60 * u * u + (i % 2 ? 40 : 0); break;
    }
    Lock lock;
    lock.root = {500 + u * (d.halfWidth - span / k * 0.4), rootY};
    const double flare = d.cut == Cut::Flip ? 60 : d.cut == Cut::Bob ? 10 : d.cut == Cut::Hime ? 0 : 34;
    lock.tip = {lock.root.x + u * flare, tipY};
    lock.w = span / k * 0.78;
    lock.bend = (i % 2 ? 1 : -1) * d.wave + u * (d.cut == Cut::Hime ? 0 : 18);
    lock.curl = 0;
    if (d.cut == Cut::Flip) lock.curl = side * d.curl;              // flicked outwards
    if (d.cut == Cut::Bob) lock.curl = -side * d.curl;              // turned in under the chin
    if (d.cut == Cut::Wavy || d.cut == Cut::Rounded || d.cut == Cut::Layered) {
      lock.curl = (i % 2 ? -1 : 1) * d.curl;
    }
    locks.push_back(lock);
  }
  // Two outer locks soften each side from the temple down.
  for (double side : {-1.0, 1.0}) {
    Lock outer;
    outer.root = {500 + side * 238, 430};
    const double tipY = d.cut == Cut::Vee ? d.length - 150 : d.cut == Cut::Layered ? d.length - 110 : d.length - 50;
    outer.tip = {500 + side * (d.halfWidth + (d.cut == Cut::Flip ? 70 : 24)), std::max(tipY, 560.0)};
    outer.w = 46;
    outer.bend = side * (d.cut == Cut::Hime ? 4 : 26) + d.wave * 0.5;
    outer.curl = d.cut == Cut::Flip ? side * d.curl : d.cut == Cut::Bob ? -side * d.curl : 0;
    locks.push_back(outer);
  }
  return locks;
}

// The pieces of the back hair: the dome over the crown with the mantle down to
// where the locks part, then every lock with a round root.
std::vector<style::Shape> backPieces(const BackDesign& d) {
  std::vector<style::Shape> pieces;
  pieces.push_back([d](cairo_t* cr) {
    const double rootY = std::min(d.length - 230, 560.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 500, 345, 264, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 770, 430, 500 + d.halfWidth + 6, rootY - 120, 500 + d.halfWidth, rootY + 20);
    cairo_line_to(cr, 500 - d.halfWidth, rootY + 20);
    cairo_curve_to(cr, 500 - d.halfWidth - 6, rootY - 120, 230, 430, 236, 345);
    cairo_close_path(cr);
  });
  for (const Lock& l : backLocks(d)) {
    pieces.push_back([l](cairo_t* cr) { lockPath(cr, l.root, l.w, l.tip, l.bend, l.curl); });
    pieces.push_back([l](cairo_t* cr) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, l.root.x, l.root.y, l.w, 0, 2 * M_PI);
    });
  }
  return pieces;
}

// Fills `pieces` one by one (so their directions never cancel) in the current source.
void fillEach(cairo_t* cr, const std::vector<style::Shape>& pieces) {
  for (const style::Shape& piece : pieces) {
    cairo_new_path(cr);
    piece(cr);
    cairo_fill(cr);
  }
}

// The union of `pieces` as a mask pattern (the caller destroys it).
cairo_pattern_t* unionMask(cairo_t* cr, const std::vector<style::Shape>& pieces) {
  cairo_push_group(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  fillEach(cr, pieces);
  return cairo_pop_group(cr);
}

// One outlined silhouette of overlapping pieces: each outline is stroked at
// twice its width and every fill laid over them, so the seams inside vanish;
// then a cel shade where the pieces moved towards the light do not reach.
void silhouette(cairo_t* cr, const std::vector<style::Shape>& pieces, double shadeDx, double shadeDy) {
  cairo_save(cr);
  for (const style::Shape& piece : pieces) {
    cairo_new_path(cr);
    piece(cr);
    style::setOutline(cr, 2 * style::kLineWidth);
    cairo_stroke(cr);
  }
  style::setColor(cr, style::kNeutral);
  fillEach(cr, pieces);
  cairo_push_group(cr);
  style::setColor(cr, style::kNeutralShade);
  fillEach(cr, pieces);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_translate(cr, -shadeDx, -shadeDy);
  cairo_set_source_rgb(cr, 0, 0, 0);
  fillEach(cr, pieces);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

void drawBackHair(cairo_t* cr, int n) {
  const BackDesign d = backDesign(n);
  const std::vector<style::Shape> pieces = backPieces(d);
  silhouette(cr, pieces, -14, -20);
  // The neck's shadow and a strand line down each lock, kept inside the hair.
  cairo_push_group(cr);
  cairo_new_path(cr);
  style::ellipse(cr, 500, 600, 120, 90);
  style::setColor(cr, style::kNeutralShade);
  cairo_fill(cr);
  for (const Lock& l : backLocks(d)) {
    cairo_new_path(cr);
    cairo_move_to(cr, l.root.x, l.root.y - 40);
    cairo_curve_to(cr, l.root.x + l.bend * 0.9, l.root.y + (l.tip.y - l.root.y) * 0.4, l.tip.x + l.bend * 0.6,
                   l.tip.y - (l.tip.y - l.root.y) * 0.35, l.tip.x - (l.tip.x - l.root.x) * 0.05, l.tip.y - 40);
    style::detailLine(cr, kStrand, style::kThinLineWidth);
  }
  cairo_pattern_t* details = cairo_pop_group(cr);
  cairo_pattern_t* mask = unionMask(cr, pieces);
  cairo_set_source(cr, details);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
  cairo_pattern_destroy(details);
  if (d.ribbon) {
    // A ribbon tying the hair low at the back.
    style::bow(cr, 500 - d.halfWidth + 50, 640, 70, hex(0xe9e2e6));
  }
}

// ---- Tails ------------------------------------------------------------------------

enum class TailStyle { HighTwin, LowTwin, Side, Buns, BunTails, Braids, Drills, ShortTwin, Pony };

// One hanging tail on the viewer's left from `root`, `length` long, `fat` wide.
void tailShape(cairo_t* cr, double rx, double ry, double length, double fat, double swing) {
  const double end = ry + length, f = fat, L = length;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, rx + 0.4 * f, ry - 0.5 * f);
  // Outer edge: full near the top, then tapering to the tip.
  cairo_curve_to(cr, rx - 1.5 * f, ry - 0.6 * f, rx - 1.9 * f - swing * 0.3, ry + 0.1 * L,
                 rx - 1.3 * f - swing * 0.5, ry + 0.35 * L);
  cairo_curve_to(cr, rx - 0.8 * f - swing * 0.7, ry + 0.6 * L, rx - 0.9 * f - swing, end - 0.1 * L,
                 rx - 0.2 * f - swing, end);
  // The tip flicks back up in a little curl.
  cairo_curve_to(cr, rx + 0.2 * f - swing, end + 0.02 * L, rx + 0.45 * f - swing * 0.8, end - 0.05 * L,
                 rx + 0.25 * f - swing * 0.8, end - 0.12 * L);
  // Inner edge back up to the root.
  cairo_curve_to(cr, rx - 0.1 * f - swing * 0.6, end - 0.35 * L, rx + 0.5 * f - swing * 0.2, ry + 0.55 * L,
                 rx + 0.2 * f, ry + 0.3 * L);
  cairo_curve_to(cr, rx + 0.1 * f, ry + 0.15 * L, rx + 0.7 * f, ry + 0.2 * f, rx + 0.9 * f, ry + 0.1 * f);
  cairo_close_path(cr);
}

void hairTie(cairo_t* cr, double x, double y, int kind) {
  if (kind == 0) {
    cairo_new_path(cr);
    style::ellipse(cr, x, y, 26, 18);
    style::fillAndOutline(cr, hex(0xf3eef1), style::kThinLineWidth + 1);
  } else if (kind == 1) {
    style::bow(cr, x, y, 84, hex(0xf7f2f5));
  } else {
    cairo_new_path(cr);
    style::star(cr, x, y, 24, 11);
    style::fillAndOutline(cr, hex(0xfff6d8), style::kThinLineWidth + 1);
  }
}

void drawTail(cairo_t* cr, double rx, double ry, double length, double fat, double swing) {
  const style::Shape shape = [&](cairo_t* c) { tailShape(c, rx, ry, length, fat, swing); };
  hairMass(cr, shape, -12, -10);
  strandLines(cr, shape, rx - fat * 1.5 - swing, rx + fat * 0.2, ry + 20, ry + length - 40, 3, -swing * 0.3);
}

void drawBraid(cairo_t* cr, double rx, double ry, double length) {
  const int links = static_cast<int>(length / 70);
  for (int i = 0; i < links; ++i) {
    const double y = ry + 40 + i * 66, x = rx - 40 - i * 4;
    const double w = 44 - i * 2;
    const style::Shape link = [&](cairo_t* c) { style::ellipse(c, x, y, w, 42); };
    hairMass(cr, link, -8, -8);
  }
  const double endY = ry + 40 + links * 66;
  cairo_new_path(cr);
  cairo_move_to(cr, rx - 40 - links * 4, endY - 20);
  cairo_curve_to(cr, rx - 80 - links * 4, endY + 40, rx - links * 4, endY + 40, rx - 40 - links * 4, endY - 20);
  style::fillAndOutline(cr, style::kNeutral);
}

void drawDrill(cairo_t* cr, double rx, double ry, int coils) {
  for (int i = coils - 1; i >= 0; --i) {
    const double y = ry + 60 + i * 62, w = 56 - i * 5;
    const style::Shape coil = [&](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, rx - w, y - 30);
      cairo_curve_to(c, rx - w - 10, y + 20, rx + w, y + 52, rx + w * 0.8, y + 4);
      cairo_curve_to(c, rx + w * 0.6, y - 30, rx - w * 0.4, y - 50, rx - w, y - 30);
      cairo_close_path(c);
    };
    hairMass(cr, coil, -8, -10);
  }
}

void drawBun(cairo_t* cr, double x, double y, double r) {
  const style::Shape bun = [&](cairo_t* c) { style::ellipse(c, x, y, r, r * 0.92); };
  hairMass(cr, bun, -10, -10);
  cairo_new_path(cr);
  cairo_arc(cr, x + 4, y + 4, r * 0.55, M_PI * 0.9, M_PI * 1.9);
  style::detailLine(cr, kStrand, style::kThinLineWidth);
}

void drawTails(cairo_t* cr, int n) {
  static const TailStyle styles[] = {TailStyle::HighTwin, TailStyle::LowTwin, TailStyle::Buns,
                                     TailStyle::Side, TailStyle::Braids, TailStyle::Drills,
                                     TailStyle::BunTails, TailStyle::ShortTwin, TailStyle::Pony};
  const TailStyle s = styles[static_cast<size_t>(n % 9)];
  const int tie = (n / 9 + n) % 3;
  const double longer = n >= 9 ? 1.25 : 1;
  switch (s) {
    case TailStyle::HighTwin:
      mirrored(cr, [&](double) {
        drawTail(cr, 268, 200, 600 * longer, 70, 30);
        hairTie(cr, 262, 196, tie);
      });
      break;
    case TailStyle::LowTwin:
      mirrored(cr, [&](double) {
        drawTail(cr, 290, 470, 420 * longer, 52, 10);
        hairTie(cr, 282, 470, tie);
      });
      break;
    case TailStyle::Buns:
      mirrored(cr, [&](double) {
        drawBun(cr, 300, 150, 70);
        hairTie(cr, 330, 205, tie);
      });
      break;
    case TailStyle::Side:
      drawTail(cr, 262, 260, 680 * longer, 80, 50);
      hairTie(cr, 256, 256, tie);
      break;
    case TailStyle::Braids:
      mirrored(cr, [&](double) {
        drawBraid(cr, 300, 440, 460 * longer);
        hairTie(cr, 258 - int(460 * longer / 70) * 4, 440 + int(460 * longer / 70) * 66, tie);
      });
      break;
    case TailStyle::Drills:
      mirrored(cr, [&](double) {
        drawDrill(cr, 248, 300, n >= 9 ? 7 : 5);
        hairTie(cr, 262, 300, tie);
      });
      break;
    case TailStyle::BunTails:
      mirrored(cr, [&](double) {
        drawTail(cr, 300, 170, 520 * longer, 50, 20);
        drawBun(cr, 300, 150, 58);
      });
      break;
    case TailStyle::ShortTwin:
      mirrored(cr, [&](double) {
        drawTail(cr, 272, 380, 220 * longer, 48, 40);
        hairTie(cr, 266, 378, tie);
      });
      break;
    case TailStyle::Pony:
      // A high ponytail swinging out behind the head on the right.
      cairo_save(cr);
      cairo_translate(cr, 1000, 0);
      cairo_scale(cr, -1, 1);
      drawTail(cr, 300, 140, 760 * longer, 90, 80);
      hairTie(cr, 296, 140, tie);
      cairo_restore(cr);
      break;
  }
}

}  // namespace

ARTGEN_FAMILY(character_hair) {
  // Thumbnails show the hair with a bare head: under the fringe, over the
  // hair that hangs behind. They frame as much of the length as most items have.
  addItems(registry, {"cabelloFrente", false, 21, singleLayer(drawFringe), anatomy::kHeadRegion,
                      [](cairo_t* cr) { ghostHead(cr); }});
  addItems(registry, {"cabelloAtras", false, 18, singleLayer(drawBackHair), Region{120, 60, 760, 1060}, nullptr,
                      [](cairo_t* cr) { ghostHead(cr, true); }});
  addItems(registry, {"colitas", false, 18, singleLayer(drawTails), Region{60, 20, 880, 1100}, nullptr,
                      [](cairo_t* cr) { ghostHead(cr, true); }});
}

}  // namespace artgen::character

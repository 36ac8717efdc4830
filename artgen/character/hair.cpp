// Hair: the fringe with the crown ("cabelloFrente", drawn over the face), the
// back hair ("cabelloAtras", behind the body) and the tails ("colitas", behind
// the body too). All colourable: light neutral tones with shading and strand
// lines that keep their shape under any tint.

#include <cmath>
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
      cairo_curve_to(cr, 712, 380, 716, tip - 60, 716, tip);
      cairo_line_to(cr, 762, tip);
      cairo_curve_to(cr, 764, tip - 80, 764, 420, 758, 350);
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
        cairo_line_to(cr, a, tipY);
        cairo_line_to(cr, b, tipY);
        if (i == k - 1) cairo_line_to(cr, b, endValley);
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
      cairo_curve_to(cr, 236, 420, 236, side - 80, 238, side);
      cairo_line_to(cr, 284, side);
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

enum class Ends { Straight, Pointed, Wavy, Curled, Flared, Bob };

struct BackDesign {
  Ends ends;
  double length;   // y of the bottom edge
  double width;    // half width at the bottom
};

BackDesign backDesign(int n) {
  static const Ends ends[] = {Ends::Straight, Ends::Pointed, Ends::Wavy, Ends::Curled, Ends::Flared, Ends::Bob};
  const Ends e = ends[static_cast<size_t>(n % 6)];
  static const double lengths[] = {680, 820, 960, 1100};
  const double length = e == Ends::Bob ? 600 + 30 * ((n / 6) % 3) : lengths[static_cast<size_t>((n / 2) % 4)];
  return {e, length, 250.0 + 20 * ((n / 3) % 3) + (e == Ends::Flared ? 40 : 0)};
}

struct SideSeg {
  double c1x, c1y, c2x, c2y, x, y;
};

// The right edge of long back hair from the crown (762, 345) down to the bottom
// corner: straight for a blunt cut, waves for wavy and curly hair, a layered
// step for pointed ends, an outward flare for flared ones.
std::vector<SideSeg> backSide(const BackDesign& d) {
  const double x0 = 762, y0 = 345, x1 = 500 + d.width, y1 = d.length;
  std::vector<SideSeg> segs;
  if (d.ends == Ends::Straight) {
    segs.push_back({772, 480, x1 + 4, y1 - 240, x1, y1});
    return segs;
  }
  const int count = std::max(2, static_cast<int>((y1 - y0) / 150));
  double px = x0, py = y0;
  for (int i = 1; i <= count; ++i) {
    const double t = static_cast<double>(i) / count;
    double x = x0 + (x1 - x0) * t * t, y = y0 + (y1 - y0) * t;
    double bulge = 0;
    if (d.ends == Ends::Wavy || d.ends == Ends::Curled) bulge = d.ends == Ends::Curled ? 34 : 22;
    if (d.ends == Ends::Pointed && i < count) x -= 22;  // each layer ends a little inside the next
    if (d.ends == Ends::Flared && i == count) x += 40;
    const double dy = y - py;
    segs.push_back({px + bulge + (i == 1 ? 10 : 0), py + dy * 0.3, x + bulge, y - dy * 0.3, x, y});
    if (d.ends == Ends::Pointed && i < count) {
      // Step back out to start the next layer.
      segs.push_back({x + 10, y + 4, x + 24, y + 8, x + 26, y + 14});
      x += 26;
      y += 14;
    }
    px = x;
    py = y;
  }
  return segs;
}

void backPath(cairo_t* cr, const BackDesign& d) {
  const double bottom = d.length;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 500 - 262, 360);
  cairo_save(cr);
  cairo_translate(cr, 500, 345);
  cairo_scale(cr, 262, 262);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  // Down the right side to the bottom.
  if (d.ends == Ends::Bob) {
    cairo_curve_to(cr, 780, 440, 770, bottom - 20, 720, bottom);
    cairo_curve_to(cr, 640, bottom + 10, 360, bottom + 10, 280, bottom);
    cairo_curve_to(cr, 230, bottom - 20, 220, 440, 238, 360);
    cairo_close_path(cr);
    return;
  }
  const std::vector<SideSeg> side = backSide(d);
  for (const SideSeg& g : side) cairo_curve_to(cr, g.c1x, g.c1y, g.c2x, g.c2y, g.x, g.y);
  const double cornerX = side.back().x;
  const int tips = 7;
  const double step = 2 * (cornerX - 500) / tips;
  for (int i = 0; i < tips; ++i) {
    const double a = cornerX - step * i, b = a - step, m = (a + b) / 2;
    switch (d.ends) {
      case Ends::Straight: cairo_line_to(cr, b, bottom); break;
      case Ends::Pointed:
        cairo_curve_to(cr, a - step * 0.2, bottom + 20, m + step * 0.1, bottom + 40, m, bottom + 46);
        cairo_curve_to(cr, m - step * 0.1, bottom + 20, b + step * 0.2, bottom - 20, b, bottom - 10);
        break;
      case Ends::Wavy: cairo_curve_to(cr, a - step * 0.2, bottom + 34, b + step * 0.2, bottom + 34, b, bottom); break;
      case Ends::Curled:
        cairo_curve_to(cr, a + 10, bottom + 40, m - 10, bottom + 50, m, bottom + 20);
        cairo_curve_to(cr, m + 6, bottom + 50, b + 10, bottom + 40, b, bottom);
        break;
      default:  // flared, flicked outwards at the ends
        cairo_curve_to(cr, a - step * 0.3, bottom - 10, m, bottom + 30, b, bottom + (i == 0 || i == tips - 1 ? -30 : 12));
        break;
    }
  }
  // Back up the left edge: the right one's mirror, traced upwards.
  cairo_line_to(cr, 1000 - cornerX, bottom);
  for (size_t i = side.size(); i-- > 0;) {
    const SideSeg& g = side[i];
    const double fromX = i == 0 ? 762 : side[i - 1].x, fromY = i == 0 ? 345 : side[i - 1].y;
    cairo_curve_to(cr, 1000 - g.c2x, g.c2y, 1000 - g.c1x, g.c1y, 1000 - fromX, fromY);
  }
  cairo_close_path(cr);
}

void drawBackHair(cairo_t* cr, int n) {
  const BackDesign d = backDesign(n);
  const style::Shape shape = [&](cairo_t* c) { backPath(c, d); };
  hairMass(cr, shape, -14, -20);
  // Inner shadow where the hair falls behind the neck.
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  style::ellipse(cr, 500, 600, 120, 90);
  style::setColor(cr, style::kNeutralShade);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  shape(cr);
  style::setOutline(cr);
  cairo_stroke(cr);
  strandLines(cr, shape, 250, 750, 560, d.length - 10, 6, 0);
  if (n % 4 == 1 && d.ends != Ends::Bob) {
    // A ribbon tying the hair low at the back.
    style::bow(cr, 500 - d.width + 40, 640, 70, hex(0xe9e2e6));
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

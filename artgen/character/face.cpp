// Face parts: eyes ("ojos", free and catalogue), eyebrows ("cejas"), cheeks
// ("cachetes") and mouths ("boca"). All sit on the face landmarks of anatomy.h.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "character/anatomy.h"
#include "character/items.h"
#include "character/paint.h"
#include "core/random.h"

namespace artgen::character {
namespace {

using style::hex;
using style::Rgb;

// ---- Eyes ---------------------------------------------------------------------

enum class EyeShape { Round, Tall, Droopy, Sharp, Sleepy, Cat, Sparkly, Happy, Wink, Heart, Dot, Teary };
// drawEye paints Star, Heart and Flower in a light tint and the other five in a dark one. A new
// value needs its own case in pupilPath; without one the path stays empty and no pupil appears.
enum class Pupil { Plain, Slit, Star, Heart, Flower, Ring, Cross, Moon };

// Filled by position in freeEye and catalogueEye, so the order of the fields matters: the literal
// for eye 86 lists ten values in a row, and swapping two bools here would change it without a
// compile error. Fields left out keep the defaults below.
struct EyeDesign {
  EyeShape shape;
  Rgb iris;
  Rgb iris2;           // lower iris colour (same as iris for a plain one)
  Pupil pupil = Pupil::Plain;
  bool lowerLashes = false;
  bool glitter = false;     // twinkles around the eye
  // The left eye still uses iris2 for the lower part of its gradient; the right one runs from
  // iris2 to a lighter iris2.
  bool odd = false;         // the right eye takes iris2 as its own colour
  bool rich = false;        // gem-like iris streaks and a glowing lower rim
  // happyEye takes it modulo 7, while dotEye uses it for size, a second sparkle and a lash. Other
  // shapes ignore it.
  int variant = 0;          // which closed or dot eye (they have no iris to tell them apart)
  // Keep it within 0 to 3: drawEye turns it into a count for a table of three flicks, and 4 would
  // read past the end.
  int lashes = 0;           // 0 one flick, 1 two, 2 three, 3 none
};

// Built on the first call and shared afterwards. freeEye indexes it modulo 12, so the number of
// colours and that modulus have to change together.
const std::vector<Rgb>& irisColours() {
  static const std::vector<Rgb> all = {
      hex(0x8a5a3c), hex(0x6b8f3a), hex(0xd8902a), hex(0x3fa37a), hex(0x2d9cb0), hex(0x5aa9e6),
      hex(0x3f63c9), hex(0x8e5bd6), hex(0xe0609e), hex(0xc9384a), hex(0x7d7f94), hex(0xc9a227)};
  return all;
}

// Eyes 86 and 87 are fixed looks; lower numbers are composed by arithmetic. Think of them as rows
// of twelve: n % 12 picks the shape and n / 12, the row, varies colour, lashes and variant, so the
// same n gives the same eye each time.
EyeDesign freeEye(int n) {
  const auto& colours = irisColours();
  if (n == 87) return {EyeShape::Round, hex(0x7a4fc0), hex(0xc48be8)};   // the default look
  if (n == 86) {  // the example look: long-lashed pink eyes
    return {EyeShape::Tall, hex(0xd94f8c), hex(0xffa3c8), Pupil::Plain, true, false, false, false, 0, 1};
  }
  // The cast relies on EyeShape having twelve values in this order. Inserting or moving one
  // changes the shape behind existing numbers.
  const auto shape = static_cast<EyeShape>(n % 12);
  // Moving down one row shifts the colour by 5, and since 5 and 12 share no factor, a shape does
  // not repeat a colour from row to row. Round eyes n = 0, 12, 24 and 36 get colours 0, 5, 10 and
  // 3.
  const Rgb iris = colours[static_cast<size_t>((n / 12 * 5 + n) % 12)];
  EyeDesign d{shape, iris, style::lighter(iris, 0.45)};
  if (shape == EyeShape::Cat) d.pupil = Pupil::Slit;
  if (shape == EyeShape::Sparkly) d.pupil = Pupil::Star;
  if (shape == EyeShape::Heart) d.pupil = Pupil::Heart;
  d.lowerLashes = (n / 12) % 2 == 1;
  // Happy eyes fall on n = 7, 19, 31 up to 79, which gives rows 0 to 6: one for each of the seven
  // moods in happyEye.
  d.variant = n / 12;
  // Twelve is a multiple of 4, so n alone would give a shape the same lashes in every row; adding
  // the row varies them. For n = 0, 12, 24 and 36 the result is 0, 1, 2 and 3, that is one, two,
  // three and no flicks.
  d.lashes = (n / 12 + n) % 4;
  return d;
}

// Shape, tones and pupil cycle with different lengths (11, 10 and 8), so the lists drift against
// each other instead of repeating together. Eyes 3 and 13 share their tones, but one is Droopy and
// the other Sparkly.
EyeDesign catalogueEye(int n) {
  static const Pupil pupils[] = {Pupil::Star, Pupil::Heart, Pupil::Flower, Pupil::Ring, Pupil::Moon,
                                 Pupil::Cross, Pupil::Slit, Pupil::Plain};
  // Eleven openings, so the twenty eyes of the store are mostly shapes of their own.
  static const EyeShape shapes[] = {EyeShape::Round,  EyeShape::Tall,   EyeShape::Sparkly, EyeShape::Droopy,
                                    EyeShape::Sharp,  EyeShape::Teary,  EyeShape::Cat,     EyeShape::Heart,
                                    EyeShape::Sleepy, EyeShape::Happy,  EyeShape::Wink};
  // Two-tone irises: sunset, ocean, galaxy, candy...
  static const std::pair<uint32_t, uint32_t> tones[] = {
      {0xff5f8f, 0xffd36b}, {0x2f6fe0, 0x6ff0e0}, {0x5a2fa8, 0xff7fd4}, {0x2e9e5a, 0xd8f56b},
      {0xe04040, 0xffb040}, {0x6a4fe0, 0x7fd8ff}, {0xc2409a, 0x8fe0ff}, {0x303a8a, 0xc8a0ff},
      {0xd0a020, 0xfff1a0}, {0x20a0a0, 0xffc0e0}};
  const auto [top, bottom] = tones[static_cast<size_t>(n % 10)];
  EyeDesign d{shapes[static_cast<size_t>(n % 11)], hex(top), hex(bottom), pupils[static_cast<size_t>(n % 8)]};
  // Cat and Heart override the pupil from the cycle. Eye 17 is a Cat whose table entry is Heart,
  // and it ends up with Slit; eye 18 is a Heart whose entry is Flower, and it ends up with Heart.
  // Sparkly keeps its table pupil here, unlike in freeEye.
  if (d.shape == EyeShape::Cat) d.pupil = Pupil::Slit;
  if (d.shape == EyeShape::Heart) d.pupil = Pupil::Heart;
  d.lowerLashes = n % 2 == 0;
  d.glitter = n % 3 != 1;
  // True for n = 4, 9, 14 and 19. Eye 9 is Happy and is drawn closed, so the second colour does
  // not show there.
  d.odd = n % 5 == 4;
  d.rich = true;
  d.variant = n / 11;
  d.lashes = (n + n / 11) % 4;
  return d;
}

// The eye opening around (0, 0), outer corner towards negative x.
void eyeOpening(cairo_t* cr, EyeShape shape, double w, double h) {
  // Corner heights and lid extremes are fractions of h, with y growing downwards. The upper values
  // are repeated in upperLid and must match it, or the lash line drifts away from the white. The
  // extremes are control points, not heights reached: with the defaults the lid is at about -0.71
  // h halfway along its curve.
  double outerY = 0.1 * h, innerY = 0.05 * h, top = -h, bottom = 0.9 * h;
  // The comma keeps both assignments under the one if; a semicolon in its place would make the
  // second one unconditional.
  if (shape == EyeShape::Droopy) outerY = 0.35 * h, top = -0.9 * h;
  if (shape == EyeShape::Sharp || shape == EyeShape::Cat) outerY = -0.35 * h, innerY = 0.2 * h;
  if (shape == EyeShape::Sleepy) top = -0.25 * h;
  if (shape == EyeShape::Tall || shape == EyeShape::Teary) top = -1.08 * h, bottom = 0.95 * h;
  // Appends to the current path rather than clearing it, so a caller starts a new path first and
  // then decides whether to fill or clip.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -w, outerY);
  cairo_curve_to(cr, -w * 0.95, top * 0.9, w * 0.55, top * 1.05, w * 0.92, innerY);
  // Returns from the inner corner along the lower lid to the exact starting point, so closing the
  // path adds no visible edge.
  cairo_curve_to(cr, w * 0.8, bottom * 1.05, -w * 0.75, bottom * 1.05, -w, outerY);
  cairo_close_path(cr);
}

// The upper lid line as a path (for the thick lash stroke).
void upperLid(cairo_t* cr, EyeShape shape, double w, double h) {
  double outerY = 0.1 * h, innerY = 0.05 * h, top = -h;
  if (shape == EyeShape::Droopy) outerY = 0.35 * h, top = -0.9 * h;
  if (shape == EyeShape::Sharp || shape == EyeShape::Cat) outerY = -0.35 * h, innerY = 0.2 * h;
  if (shape == EyeShape::Sleepy) top = -0.25 * h;
  if (shape == EyeShape::Tall || shape == EyeShape::Teary) top = -1.08 * h;
  // Unlike eyeOpening this starts a path of its own and leaves it open, ready for the caller to
  // stroke.
  cairo_new_path(cr);
  // Begins 10 units outside and 14 above the corner of the opening, so the thick line sweeps out
  // past the white as a lash; from there it follows the same curve as eyeOpening.
  cairo_move_to(cr, -w - 10, outerY - 14);
  cairo_curve_to(cr, -w * 0.95, top * 0.9, w * 0.55, top * 1.05, w * 0.92, innerY);
}

// Adds the outline only. drawEye starts the path before the call and fills it afterwards with the
// colour it has picked for that pupil.
void pupilPath(cairo_t* cr, Pupil pupil, double cx, double cy, double r) {
  switch (pupil) {
    case Pupil::Plain: style::ellipse(cr, cx, cy, r * 0.9, r * 1.1); break;
    case Pupil::Slit: style::ellipse(cr, cx, cy, r * 0.3, r * 1.45); break;
    case Pupil::Star: style::star(cr, cx, cy, r * 1.25, r * 0.55); break;
    case Pupil::Heart: style::heart(cr, cx, cy + r * 0.1, r * 2.2); break;
    case Pupil::Flower: style::flower(cr, cx, cy, r * 1.1, 5); break;
    case Pupil::Ring:
      cairo_arc(cr, cx, cy, r * 1.1, 0, 2 * M_PI);
      // Starts the inner circle as a separate piece; otherwise cairo would join the two circles
      // with a straight line.
      cairo_new_sub_path(cr);
      // Runs the opposite way round from the outer circle, so under cairo's default winding rule
      // the two cancel inside and leave a hole. Two arcs in the same direction would fill a solid
      // disc.
      cairo_arc_negative(cr, cx, cy, r * 0.6, 2 * M_PI, 0);
      break;
    case Pupil::Cross: style::star(cr, cx, cy, r * 1.4, r * 0.35, 4); break;
    case Pupil::Moon:
      cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.3, r * 0.8, 2 * M_PI, 0);
      break;
  }
}

// Draws in the frame set up by drawEye, with the outer corner at negative x. A happy eye bows
// upwards, a calm one downwards, and the control heights are fixed units while only the width
// follows w.
void closedEye(cairo_t* cr, bool happy, double w) {
  cairo_new_path(cr);
  if (happy) {
    cairo_move_to(cr, -w * 0.85, 18);
    cairo_curve_to(cr, -w * 0.5, -40, w * 0.5, -40, w * 0.85, 18);
  } else {
    cairo_move_to(cr, -w * 0.85, -6);
    cairo_curve_to(cr, -w * 0.4, 30, w * 0.4, 30, w * 0.85, -6);
  }
  style::setOutline(cr, 13);
  cairo_stroke(cr);
  // Two little lashes at the outer end.
  for (double k : {0.0, 1.0}) {
    cairo_new_path(cr);
    // The second lash sits further in: k = 0 starts at -0.78 w and k = 1 at -0.62 w. On a happy
    // eye they run from y 8 to -6 and from -6 to -28, climbing with the arc.
    cairo_move_to(cr, -w * (0.78 - 0.16 * k), happy ? 8 - 14 * k : 4 + 10 * k);
    cairo_line_to(cr, -w * (1.02 - 0.14 * k), happy ? -6 - 22 * k : -8 + 4 * k);
    style::setOutline(cr, 8);
    cairo_stroke(cr);
  }
}

// The closed "happy" eyes come in several moods.
void happyEye(cairo_t* cr, int variant, double w) {
  // The modulo keeps any non-negative variant in range; 6 falls to the default branch. Each branch
  // strokes or fills its own path, so nothing is left over for the caller.
  switch (variant % 7) {
    case 0: closedEye(cr, true, w); break;
    case 1:  // a plain arc, no lashes
      cairo_new_path(cr);
      cairo_move_to(cr, -w * 0.8, 16);
      cairo_curve_to(cr, -w * 0.45, -34, w * 0.45, -34, w * 0.8, 16);
      style::setOutline(cr, 15);
      cairo_stroke(cr);
      break;
    case 2:  // squeezed shut: > <
      cairo_new_path(cr);
      // The tip points to positive x, towards the nose. Mirroring in drawEye turns the same path
      // into "<" for the other eye.
      cairo_move_to(cr, -w * 0.6, -34);
      cairo_line_to(cr, w * 0.6, 0);
      cairo_line_to(cr, -w * 0.6, 34);
      style::setOutline(cr, 13);
      cairo_stroke(cr);
      break;
    case 3:  // calm lines with lashes
      closedEye(cr, false, w);
      break;
    case 4:  // content "u"
      cairo_new_path(cr);
      cairo_move_to(cr, -w * 0.7, -14);
      cairo_curve_to(cr, -w * 0.6, 30, w * 0.6, 30, w * 0.7, -14);
      style::setOutline(cr, 13);
      cairo_stroke(cr);
      break;
    case 5:  // laughing with happy tears
      closedEye(cr, true, w);
      cairo_new_path(cr);
      // Hangs at the inner end of the eye and curves back to its first point, so the drop is a
      // closed outline.
      cairo_move_to(cr, w * 0.7, 22);
      cairo_curve_to(cr, w * 0.9, 46, w * 0.9, 60, w * 0.72, 64);
      cairo_curve_to(cr, w * 0.56, 62, w * 0.56, 44, w * 0.7, 22);
      style::fillAndOutline(cr, hex(0xbfe6ff), style::kThinLineWidth);
      break;
    default:  // dizzy spirals
      cairo_new_path(cr);
      // Two and a half turns, with the radius growing from 3 to about 40. The step of 0.15 gives
      // 105 points, close enough together for straight segments to look round.
      for (double t = 0; t < 5 * M_PI; t += 0.15) {
        const double r = 3 + t * 2.4;
        const double x = r * std::cos(t), y = 4 + r * std::sin(t);
        // Comparing a double with 0 is exact here, because t starts at literal 0 and only grows;
        // it picks out the first point.
        if (t == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
      }
      style::setOutline(cr, 7);
      cairo_stroke(cr);
      break;
  }
}

// Simple dot eyes, in a dark version of the iris colour.
void dotEye(cairo_t* cr, int variant, Rgb iris) {
  const Rgb ink = style::mix(style::kOutline, style::darker(iris, 0.5), 0.5);
  // Width cycles through three sizes and height through two, giving six combinations: variant 0 is
  // 18 by 25, 1 is 22 by 33, 5 is 26 by 33. Variant 6 is back at 18 by 25 and differs from 0 by
  // its lash flick.
  const double rx = 18 + (variant % 3) * 4, ry = 25 + (variant % 2) * 8;
  cairo_new_path(cr);
  style::ellipse(cr, 0, 6, rx, ry);
  style::setColor(cr, ink);
  cairo_fill(cr);
  // Dots bring their own sparkles, scaled to the dot, because drawEye returns before it reaches
  // the shared highlights.
  style::sparkle(cr, -rx * 0.3, 6 - ry * 0.4, rx * 0.38);
  if (variant % 2 == 1) style::sparkle(cr, rx * 0.35, 6 + ry * 0.45, rx * 0.18);
  if (variant >= 3) {
    // A single lash flick.
    cairo_new_path(cr);
    cairo_move_to(cr, -rx * 0.7, 6 - ry * 0.75);
    cairo_line_to(cr, -rx * 1.4, 6 - ry * 1.2);
    style::setOutline(cr, 7);
    cairo_stroke(cr);
  }
}

// One eye at `centre`; `side` -1 is the viewer's left eye (outer corner on the left).
void drawEye(cairo_t* cr, const EyeDesign& d, anatomy::Point centre, double side) {
  const double w = anatomy::kEyeHalfWidth * (d.shape == EyeShape::Dot ? 0.55 : 1);
  const double h = anatomy::kEyeHalfHeight * (d.shape == EyeShape::Dot ? 0.6 : 1);
  // Both early returns below restore this state themselves. Another one must do the same, or the
  // shift and the mirroring leak into whatever is drawn next.
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  // From here on both eyes are drawn as a left eye: negative x is the outer corner and positive x
  // the nose side.
  if (side > 0) cairo_scale(cr, -1, 1);
  // A Wink closes just the right eye; its left one carries on below and gets the default opening.
  // These closed eyes skip everything after the return, including highlights and glitter.
  if (d.shape == EyeShape::Happy || (d.shape == EyeShape::Wink && side > 0)) {
    if (d.shape == EyeShape::Happy) happyEye(cr, d.variant, w); else closedEye(cr, true, w);
    cairo_restore(cr);
    return;
  }
  if (d.shape == EyeShape::Dot) {
    dotEye(cr, d.variant, d.iris);
    cairo_restore(cr);
    return;
  }
  const Rgb iris = d.odd && side > 0 ? d.iris2 : d.iris;
  const Rgb iris2 = d.odd && side > 0 ? style::lighter(d.iris2, 0.4) : d.iris2;
  // The same opening is needed twice, once to fill the white and once to clip, because cairo_fill
  // consumes the path.
  const style::Shape opening = [&](cairo_t* c) { eyeOpening(c, d.shape, w, h); };
  cairo_new_path(cr);
  opening(cr);
  style::setColor(cr, style::kWhite);
  cairo_fill(cr);
  // This inner save holds the clip. Iris, pupil and shading may spill over the opening and get cut
  // at its edge.
  cairo_save(cr);
  cairo_new_path(cr);
  opening(cr);
  cairo_clip(cr);
  // Iris: a vertical gradient from a deep top to a light bottom.
  const double irisRx = w * 0.72, irisRy = h * 0.9, irisY = 6;
  // Spans the height of the iris exactly, from 0.9 h above its centre to 0.9 h below, so the deep
  // colour sits at the top rim and iris2 at the bottom one.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, irisY - irisRy, 0, irisY + irisRy);
  const Rgb deep = style::darker(iris, 0.35);
  cairo_pattern_add_color_stop_rgb(gradient, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(gradient, 0.45, iris.r, iris.g, iris.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, iris2.r, iris2.g, iris2.b);
  cairo_new_path(cr);
  // The centre lies 4 units towards the nose. Since the right eye is mirrored, both irises shift
  // inwards together.
  style::ellipse(cr, 4, irisY, irisRx, irisRy);
  cairo_set_source(cr, gradient);
  // Keeps the ellipse so the darker rim below can be stroked along the same path.
  cairo_fill_preserve(cr);
  // The context holds its own reference while the pattern is its source, so ours can be dropped
  // here; leaving it out would leak a pattern per eye.
  cairo_pattern_destroy(gradient);
  style::setColor(cr, style::darker(iris, 0.55));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  if (d.rich) {
    // Facet streaks from the pupil outwards and a glowing lower rim.
    for (int i = 0; i < 10; ++i) {
      // Angles go from 27 to 153 degrees, which is the lower half because y points down. Each
      // streak runs from 0.45 to 0.9 of the iris radius.
      const double a = M_PI * (0.15 + 0.7 * i / 9.0);
      cairo_new_path(cr);
      cairo_move_to(cr, 4 + irisRx * 0.45 * std::cos(a), irisY + irisRy * 0.45 * std::sin(a));
      cairo_line_to(cr, 4 + irisRx * 0.9 * std::cos(a), irisY + irisRy * 0.9 * std::sin(a));
      style::detailLine(cr, style::withAlpha(style::lighter(iris2, 0.6), 0.7), 3);
    }
    cairo_new_path(cr);
    // Scaling turns a unit arc into an elliptical one. The path survives the restore but the scale
    // does not, so the stroke that follows keeps an even width instead of being stretched.
    cairo_save(cr);
    cairo_translate(cr, 4, irisY);
    cairo_scale(cr, irisRx * 0.82, irisRy * 0.82);
    cairo_arc(cr, 0, 0, 1, M_PI * 0.2, M_PI * 0.8);
    cairo_restore(cr);
    style::detailLine(cr, style::withAlpha(style::lighter(iris2, 0.7), 0.9), 6);
  }
  // Pupil.
  cairo_new_path(cr);
  pupilPath(cr, d.pupil, 4, irisY + 4, irisRx * 0.42);
  // These shapes are drawn light so they stand out from the iris; the others are darker than it.
  const bool brightPupil = d.pupil == Pupil::Star || d.pupil == Pupil::Heart || d.pupil == Pupil::Flower;
  style::setColor(cr, brightPupil ? style::lighter(iris2, 0.55) : style::darker(iris, 0.7));
  cairo_fill(cr);
  // Shadow of the upper lid.
  cairo_new_path(cr);
  // Centred near the top of the eye with a half height of 0.45 h, so the shade reaches down to
  // -0.5 h. The part above the lid is clipped away.
  style::ellipse(cr, 0, -h * 0.95, w * 1.3, h * 0.45);
  style::setColor(cr, style::withAlpha(style::darker(iris, 0.5), 0.35));
  cairo_fill(cr);
  if (d.shape == EyeShape::Teary) {
    cairo_new_path(cr);
    // A pale pool along the lower lid: its upper edge is at 0.52 h, and the clip trims the rest to
    // the opening.
    style::ellipse(cr, 0, h * 0.8, w * 1.1, h * 0.28);
    style::setColor(cr, hex(0xcfeeff, 0.7));
    cairo_fill(cr);
  }
  // Lifts the clip but keeps the mirroring. The lid and lashes reach outside the opening and would
  // be cut off otherwise.
  cairo_restore(cr);
  // Lid and lashes.
  upperLid(cr, d.shape, w, h);
  style::setOutline(cr, 13);
  cairo_stroke(cr);
  // Lash flicks at the outer corner: none, one, or a fan of two or three.
  const double cornerY = (d.shape == EyeShape::Sharp || d.shape == EyeShape::Cat) ? -0.35 * h - 12 : 0.1 * h - 12;
  // Columns are the distance along the lid from the corner, then the x and y reach of the flick.
  static const double flicks[][3] = {{0, -20, -20}, {22, -22, -16}, {44, -16, -22}};
  // Maps the stored code to a count: 0, 1 and 2 become one, two and three flicks, and 3 becomes
  // none.
  const int count = d.lashes == 3 ? 0 : d.lashes + 1;
  for (int i = 0; i < count; ++i) {
    // Along the lid from the corner: a little inwards and up each time.
    const double along = flicks[i][0];
    cairo_new_path(cr);
    // For the second flick along is 22, so its root moves 12.1 inwards and 20.9 up from the first,
    // and the flick itself becomes (-24.2, -21.5).
    cairo_move_to(cr, -w - 8 + along * 0.55, cornerY - along * 0.95);
    cairo_rel_line_to(cr, flicks[i][1] - along * 0.1, flicks[i][2] - along * 0.25);
    style::setOutline(cr, i == 0 ? 9 : 7);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // Covers just the middle of the lower lid, thin and part transparent, so the heavy upper line
  // dominates.
  cairo_move_to(cr, -w * 0.45, h * 0.95);
  cairo_curve_to(cr, -w * 0.1, h * 1.02, w * 0.2, h * 1.0, w * 0.45, h * 0.92);
  style::detailLine(cr, style::withAlpha(style::kOutline, 0.7), style::kThinLineWidth);
  if (d.lowerLashes) {
    for (double x : {-0.55, -0.25}) {
      cairo_new_path(cr);
      cairo_move_to(cr, w * x, h * 0.93);
      // Points down and outwards; the mirroring still in force makes it lean the other way on the
      // right eye.
      cairo_rel_line_to(cr, -8, 14);
      style::detailLine(cr, style::kOutline, style::kThinLineWidth);
    }
  }
  // Ends the mirroring and the shift, which is why the code below adds centre to its coordinates.
  cairo_restore(cr);
  // Highlights stay on the same side for both eyes (the light is top-left).
  if (d.shape != EyeShape::Sleepy) {
    style::sparkle(cr, centre.x - 18, centre.y - 22, d.shape == EyeShape::Sparkly ? 20 : 16);
    style::sparkle(cr, centre.x + 20, centre.y + 26, 8);
  } else {
    style::sparkle(cr, centre.x - 14, centre.y + 4, 10);
  }
  // Sparkly eyes get this central twinkle without the glitter flag; the two outside the eye need
  // the flag.
  if (d.shape == EyeShape::Sparkly || d.glitter) {
    style::twinkle(cr, centre.x + 8, centre.y - 8, 14, hex(0xffffff, 0.95));
  }
  if (d.glitter) {
    // With the mirroring gone, side supplies the direction: -1 puts the twinkle left of the left
    // eye, +1 right of the right eye.
    style::twinkle(cr, centre.x + side * 78, centre.y - 62, 16, hex(0xfff2a8));
    style::twinkle(cr, centre.x + side * 92, centre.y - 28, 9, hex(0xffffff));
  }
}

// Puts both eyes into a single picture. The painter captures design by reference, so it has to run
// while the caller's EyeDesign is still alive.
std::vector<Picture> makeEyes(const std::string& name, const EyeDesign& design) {
  return {renderFaceLayer(name, [&](cairo_t* cr) {
    drawEye(cr, design, anatomy::kEyeLeft, -1);
    drawEye(cr, design, anatomy::mirror(anatomy::kEyeLeft), 1);
  })};
}

// ---- Eyebrows (colourable: light neutral with an outline) ----------------------
//
// Each brow is a stroke along a spine from its outer end (t = 0) to its inner
// end (t = 1): the spine's shape (arched, peaked, wavy...) and the stroke's
// width along it (tapered, even, leaf, comma...) make the brow, and a few are
// drawn otherwise (dots, feathered hairs, hearts).

enum class Spine { Arch, Peak, Wave, Zigzag, SCurve, Flick, Droop, Bend };
// widthAt gives the formula for each one.
enum class Profile { Taper, Even, Leaf, Comma, Club, Wedge };
enum class BrowKind { Stroke, Split, Double, Dots, DotPair, Dotted, Feathered, Bushy, Heart, Curl, Notched };

// The rows of kBrows fill this by position, so a new field belongs at the end with a default. Some
// kinds read just part of it: Dots and DotPair take their size from thick and ignore arch, spine,
// profile and length.
struct BrowDesign {
  BrowKind kind;
  Spine spine;
  Profile profile;
  // A factor on the amplitude in spineAt, not a distance. On an Arch spine 0.45 lifts the middle
  // by 0.45 * 40 = 18 units.
  double arch;      // how far the spine bows (or waves) up
  // Each end moves by 30 times this: 0.3 raises the outer end by 9 and lowers the inner end by 9.
  // Heart brows use it as a rotation in radians instead.
  double tilt;      // + inner end lower (cross), - inner end higher (worried)
  double thick;     // widest width of the stroke
  double length;    // times the half length
  double lift = 0;  // the whole brow raised (+) or lowered
};

// The position of a row is the number of the brow, so inserting one in the middle renumbers those
// after it. The registration takes its count from the size of this table. Rows with seven values
// leave lift at 0.
const BrowDesign kBrows[] = {
    {BrowKind::Stroke, Spine::Arch, Profile::Taper, 0.45, 0.0, 16, 1.0},       // soft arch
    {BrowKind::Stroke, Spine::Arch, Profile::Even, 0.1, 0.05, 15, 0.95},       // straight block
    {BrowKind::Dots, Spine::Arch, Profile::Even, 0, 0, 22, 0.3, 4},            // round court dots
    {BrowKind::Stroke, Spine::Arch, Profile::Even, 0.75, 0, 5, 1.05, 8},       // thin high arch
    {BrowKind::Stroke, Spine::Wave, Profile::Even, 0.5, 0.05, 7, 0.95},        // wavy
    {BrowKind::Split, Spine::Arch, Profile::Taper, 0.3, 0.1, 16, 0.95},        // sporty split
    {BrowKind::Stroke, Spine::Arch, Profile::Comma, 0.25, 0.3, 22, 0.9},       // cross, heavy
    {BrowKind::Stroke, Spine::Arch, Profile::Taper, 0.5, -0.35, 12, 0.9},      // worried
    {BrowKind::Stroke, Spine::Peak, Profile::Taper, 0.7, 0.05, 15, 1.0},       // sharp peak
    {BrowKind::Feathered, Spine::Arch, Profile::Taper, 0.35, 0, 12, 0.95},     // feathered hairs
    {BrowKind::Stroke, Spine::Flick, Profile::Taper, 0.6, 0.0, 14, 1.0},       // flicked tail
    {BrowKind::Stroke, Spine::Droop, Profile::Taper, 0.5, -0.05, 14, 1.0},     // drooping, gentle
    {BrowKind::Stroke, Spine::Arch, Profile::Leaf, 0.35, 0.02, 14, 1.0},       // willow leaf
    {BrowKind::Bushy, Spine::Arch, Profile::Taper, 0.3, 0.08, 24, 0.95},       // bushy
    {BrowKind::DotPair, Spine::Arch, Profile::Even, 0, 0, 14, 0.55, 2},        // two dots
    {BrowKind::Stroke, Spine::SCurve, Profile::Taper, 0.45, 0.05, 12, 1.0},    // s-curve
    {BrowKind::Stroke, Spine::Zigzag, Profile::Even, 0.4, 0.1, 7, 0.95},       // zigzag, punk
    {BrowKind::Stroke, Spine::Bend, Profile::Even, 0.55, 0.1, 13, 0.95},       // boomerang
    {BrowKind::Stroke, Spine::Arch, Profile::Even, 0.2, 0.0, 20, 0.5},         // short stubby
    {BrowKind::Stroke, Spine::Arch, Profile::Leaf, 0.9, 0.0, 9, 0.9, 4},       // crescent moon
    {BrowKind::Heart, Spine::Arch, Profile::Even, 0, -0.1, 26, 0.3},           // hearts
    {BrowKind::Stroke, Spine::Arch, Profile::Club, 0.35, 0.0, 17, 0.95},       // thick at the tail
    {BrowKind::Double, Spine::Arch, Profile::Even, 0.4, 0.0, 5, 0.95},         // double line
    {BrowKind::Stroke, Spine::Arch, Profile::Wedge, 0.1, 0.45, 20, 0.85, -4},  // angry wedge
    {BrowKind::Dotted, Spine::Arch, Profile::Even, 0.45, 0.0, 11, 0.95},       // dotted
    {BrowKind::Curl, Spine::Arch, Profile::Taper, 0.4, 0.0, 12, 0.95},         // curled head
    {BrowKind::Notched, Spine::Arch, Profile::Even, 0.3, 0.05, 15, 1.0},       // slit
    {BrowKind::Stroke, Spine::Arch, Profile::Even, 0.05, -0.12, 8, 1.05},      // long straight line
    {BrowKind::Stroke, Spine::Peak, Profile::Even, 0.45, -0.25, 10, 0.9},      // raised, puzzled
    {BrowKind::Stroke, Spine::Arch, Profile::Comma, 0.55, -0.05, 18, 0.8, 6},  // round tadpole
    {BrowKind::Stroke, Spine::Wave, Profile::Taper, 0.3, 0.2, 15, 0.95},       // rippled, cross
    {BrowKind::Stroke, Spine::Droop, Profile::Even, 0.9, 0.0, 9, 0.95, -2},    // sleepy droop
    {BrowKind::Stroke, Spine::Flick, Profile::Even, 0.9, 0.15, 8, 0.9},        // thin flick
    {BrowKind::Stroke, Spine::Bend, Profile::Taper, 0.8, -0.3, 14, 0.95},      // alarmed
    {BrowKind::Feathered, Spine::Peak, Profile::Even, 0.55, 0.05, 10, 1.0},    // hair by hair, peaked
    {BrowKind::Stroke, Spine::Arch, Profile::Leaf, 0.15, 0.3, 22, 0.7},        // round and stern
    {BrowKind::Stroke, Spine::Arch, Profile::Taper, 0.55, 0.02, 15, 1.0},      // the default: a soft arch
};

// Describes a left brow, so x0 is smaller than x1. Feathered brows also build one of these for
// each hair.
struct BrowFrame {
  double x0, y0, x1, y1;  // outer and inner end
  double arch;
  Spine spine;
};

// A point on the spine at t.
anatomy::Point spineAt(const BrowFrame& f, double t) {
  // An offset added to y on top of the straight line between the two ends, so a tilted brow keeps
  // its bow vertical.
  double bow = 0;  // up is negative
  switch (f.spine) {
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle.
    case Spine::Arch: bow = -f.arch * 40 * 4 * t * (1 - t); break;
    // The top lies at t = 0.62, nearer the inner end, and both pieces reach 1 there, so the line
    // has a corner but no jump.
    case Spine::Peak: bow = -f.arch * 40 * (t < 0.62 ? t / 0.62 : (1 - t) / 0.38); break;
    // One and a half waves: up, down and up again.
    case Spine::Wave: bow = -f.arch * 14 * std::sin(t * 3 * M_PI); break;
    case Spine::Zigzag: {
      // Splits the brow into three equal teeth, with u running from 0 to 1 within each.
      const double u = std::fmod(t * 3, 1.0);
      // The last term centres the teeth on the line. With arch 0.4 the bow swings between 5.2
      // below and 5.2 above it.
      bow = -f.arch * 26 * (u < 0.5 ? u * 2 : 2 - u * 2) + f.arch * 13;
      break;
    }
    case Spine::SCurve: bow = -f.arch * 22 * std::sin(t * 2 * M_PI); break;
    // The cube fades quickly, so the lift stays near the outer end: with arch 0.6 it is 18 at t =
    // 0 but 2.25 halfway. The second term adds a slight bow that does not depend on arch.
    case Spine::Flick: bow = -f.arch * 30 * std::pow(1 - t, 3) - 10 * t * (1 - t); break;
    // An ordinary arch whose outer end is pulled down; with arch 0.5 the tail drops 13 units.
    case Spine::Droop: bow = -f.arch * 36 * 4 * t * (1 - t) + f.arch * 26 * std::pow(1 - t, 3); break;
    // Climbs to the bend at t = 0.45, then falls back to 40 percent of that height, so the inner
    // end stays raised.
    case Spine::Bend: bow = -f.arch * 34 * (t < 0.45 ? t / 0.45 : 1 - (t - 0.45) / 0.55 * 0.6); break;
  }
  return {f.x0 + (f.x1 - f.x0) * t, f.y0 + (f.y1 - f.y0) * t + bow};
}

// Returns the full width at t, which callers halve for the distance from the spine. Expects t
// between 0 and 1, since the fractional powers have no real value for a negative t. Taper goes
// from 35 percent at the outer end to the full thickness at the inner one, Club from 100 to 38.
double widthAt(Profile p, double thick, double t) {
  switch (p) {
    case Profile::Taper: return thick * (0.35 + 0.65 * std::pow(t, 0.6));
    case Profile::Even: return thick;
    case Profile::Leaf: return thick * (0.25 + 0.75 * std::sin(M_PI * t));
    case Profile::Comma: return thick * (0.2 + 0.8 * std::pow(t, 2.2));
    case Profile::Club: return thick * (1 - 0.62 * std::pow(t, 0.8));
    case Profile::Wedge: return thick * (0.15 + 0.85 * t);
  }
  // Reached only when p holds none of the listed values; it then acts like Even.
  return thick;
}

// The outline of the stroke between t0 and t1, round at both ends.
void strokePath(cairo_t* cr, const BrowFrame& f, Profile p, double thick, double t0 = 0, double t1 = 1) {
  // Walks the spine in 28 steps and records a point on either side, then joins the sides into one
  // loop. t0 and t1 cut a section out of the brow while width and shape are still read from the
  // whole spine, so separate pieces line up.
  constexpr int kSteps = 28;
  std::vector<anatomy::Point> left, right;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = t0 + (t1 - t0) * i / kSteps;
    // The direction comes from two nearby spine points. Clamping keeps them on the spine, so at
    // the very ends it is measured from one side.
    const anatomy::Point a = spineAt(f, std::max(0.0, t - 0.01)), b = spineAt(f, std::min(1.0, t + 0.01));
    // The lower limit on the length prevents a division by zero if the two points coincide.
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const anatomy::Point c = spineAt(f, t);
    const double h = widthAt(p, thick, t) / 2;
    // Steps sideways at a right angle to the direction. On a brow running left to right this is
    // the upper edge and the next line the lower one.
    left.push_back({c.x + dy / len * h, c.y - dx / len * h});
    right.push_back({c.x - dy / len * h, c.y + dx / len * h});
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left.front().x, left.front().y);
  for (const auto& q : left) cairo_line_to(cr, q.x, q.y);
  // Round ends: a half circle from one side to the other at each end.
  const auto cap = [&](const anatomy::Point& from, const anatomy::Point& to) {
    const double cx = (from.x + to.x) / 2, cy = (from.y + to.y) / 2, r = std::hypot(to.x - from.x, to.y - from.y) / 2;
    const double a0 = std::atan2(from.y - cy, from.x - cx);
    // Growing angles make the half circle bulge away from the stroke at both ends, given the order
    // in which cap is called. The minimum radius keeps a tiny arc even where the width is nearly
    // zero.
    cairo_arc(cr, cx, cy, std::max(r, 0.5), a0, a0 + M_PI);
  };
  cap(left.back(), right.back());
  // Goes back along the lower edge, so the loop keeps one direction all the way round. Bushy brows
  // depend on that direction.
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cap(right.front(), left.front());
  cairo_close_path(cr);
}

void drawBrow(cairo_t* cr, const BrowDesign& d) {
  const Rgb fill = hex(0xd9d0d6);
  const double line = style::kThinLineWidth + 1;
  const anatomy::Point c{anatomy::kBrowLeft.x, anatomy::kBrowLeft.y - d.lift};
  const double half = anatomy::kBrowHalfLength * d.length;
  // Opposite signs on the two ends tilt the brow around its centre without moving it.
  const BrowFrame f{c.x - half, c.y - d.tilt * 30, c.x + half, c.y + d.tilt * 30, d.arch, d.spine};
  // Paints a finished piece with its own outline, so calling it twice leaves two closed parts with
  // a gap between them.
  const auto stroke = [&](double t0, double t1, double thick) {
    strokePath(cr, f, d.profile, thick, t0, t1);
    style::fillAndOutline(cr, fill, line);
  };
  switch (d.kind) {
    case BrowKind::Stroke: stroke(0, 1, d.thick); break;
    case BrowKind::Split:
      stroke(0, 0.5, d.thick);
      stroke(0.62, 1, d.thick);
      break;
    case BrowKind::Double: {
      BrowFrame upper = f;
      // The upper line is the same brow moved up 9 units and is painted first; the lower one
      // starts a little later, at 0.12, and covers it where they meet.
      upper.y0 -= 9, upper.y1 -= 9;
      strokePath(cr, upper, d.profile, d.thick);
      style::fillAndOutline(cr, fill, line);
      stroke(0.12, 1, d.thick);
      break;
    }
    case BrowKind::Dots:
      cairo_new_path(cr);
      style::ellipse(cr, c.x + 14, c.y - 2 + d.tilt * 10, d.thick * 0.85, d.thick * 0.62);
      style::fillAndOutline(cr, fill, line);
      break;
    case BrowKind::DotPair:
      for (const double dx : {-18.0, 18.0}) {
        cairo_new_path(cr);
        // The outer dot lands at c.x - 8 and slightly low, the inner one at c.x + 28 and slightly
        // high.
        style::ellipse(cr, c.x + 10 + dx, c.y + (dx < 0 ? 2 : -4), d.thick * 0.7, d.thick * 0.55);
        style::fillAndOutline(cr, fill, line);
      }
      break;
    case BrowKind::Dotted:
      for (int i = 0; i < 4; ++i) {
        // Dots sit at t = 0.08, 0.36, 0.64 and 0.92, and their radius grows towards the nose from
        // 0.4 to 0.55 of thick.
        const anatomy::Point p = spineAt(f, 0.08 + i * 0.28);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, d.thick * (0.4 + 0.05 * i), 0, 2 * M_PI);
        style::fillAndOutline(cr, fill, line);
      }
      break;
    case BrowKind::Feathered:
      // Short hairs fanning along the spine, the inner ones standing up.
      for (int i = 0; i < 6; ++i) {
        const double t = 0.06 + i * 0.175;
        const anatomy::Point p = spineAt(f, t);
        // Together with the 0.3 terms below, a hair rises by len * (sin(lean) + 0.6). The first,
        // with lean -0.83, is almost flat, and the last, with lean 0.22, climbs about 0.82 of its
        // length.
        const double lean = -0.9 + 1.2 * t, len = 16 + 10 * t;
        const BrowFrame hair{p.x - std::cos(lean) * len * 0.5,
                             p.y + std::sin(lean) * len * 0.5 + len * 0.3,
                             p.x + std::cos(lean) * len * 0.5,
                             p.y - std::sin(lean) * len * 0.5 - len * 0.3,
                             0.1,
                             Spine::Arch};
        strokePath(cr, hair, Profile::Leaf, d.thick * (0.5 + 0.35 * t));
        style::fillAndOutline(cr, fill, style::kThinLineWidth);
      }
      break;
    case BrowKind::Bushy: {
      // One stroke with a tufted top edge, outlined as one shape: every
      // outline first, then every fill over the inner halves.
      const auto parts = [&] {
        // strokePath starts a new path, so it must come first; the tufts are then added to it as
        // further closed pieces.
        strokePath(cr, f, d.profile, d.thick);
        for (int i = 0; i < 5; ++i) {
          const double t = 0.15 + i * 0.18;
          const anatomy::Point p = spineAt(f, t);
          const double h = widthAt(d.profile, d.thick, t) / 2;
          // The corners run in the same direction as the loop from strokePath. Reversed, the
          // overlap would cancel under the winding rule and leave holes where the tufts meet the
          // brow.
          cairo_move_to(cr, p.x - 10, p.y - h + 5);
          cairo_line_to(cr, p.x + 2, p.y - h - 10);
          cairo_line_to(cr, p.x + 9, p.y - h + 5);
          cairo_close_path(cr);
        }
      };
      parts();
      // Half of a stroke falls inside the shape and is hidden by the fill, so double the width
      // leaves line visible outside. The fill also hides the edges where tufts and brow cross.
      style::setOutline(cr, 2 * line);
      cairo_stroke(cr);
      // cairo_stroke has consumed the path, so it is built again for the fill.
      parts();
      style::setColor(cr, fill);
      cairo_fill(cr);
      break;
    }
    case BrowKind::Heart:
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, c.x + 10, c.y);
      cairo_rotate(cr, d.tilt);
      style::heart(cr, 0, 0, d.thick * 1.6);
      // Restoring before painting keeps the turned heart path, while the outline is drawn in the
      // ordinary frame.
      cairo_restore(cr);
      style::fillAndOutline(cr, fill, line);
      break;
    case BrowKind::Curl: {
      // The inner end winds down into a small spiral curl.
      stroke(0, 0.84, d.thick);
      const anatomy::Point p = spineAt(f, 0.84);
      // The spiral starts at angle -90 degrees with radius 12, which is the point (p.x + 2, p.y),
      // so it grows out of the brow where the stroke ends. It then turns 306 degrees while its
      // radius shrinks to 5.
      const double cx = p.x + 2, cy = p.y + 12;
      cairo_new_path(cr);
      for (int i = 0; i <= 24; ++i) {
        const double u = i / 24.0, angle = -M_PI * 0.5 + u * M_PI * 1.7, r = 12 - 7 * u;
        const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
      }
      style::cord(cr, fill, 5, 5 + line * 2);
      break;
    }
    case BrowKind::Notched:
      // A shaved slit near the tail.
      stroke(0, 0.28, d.thick);
      stroke(0.38, 1, d.thick);
      break;
  }
}

// ---- Cheeks ------------------------------------------------------------------------

void blushOval(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Circle and gradient are both defined with radius 1 and stretched to rx by ry by this scale, so
  // the fade follows the oval.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 0.65, c.r, c.g, c.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
  // Must come while the scale is active: cairo fixes a pattern to the coordinates in force when it
  // becomes the source.
  cairo_set_source(cr, glow);
  // No new path is started here, so callers have to arrive with an empty one; a leftover point
  // would be joined to the circle.
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

void hatch(cairo_t* cr, double cx, double cy, int lines, Rgb c) {
  for (int i = 0; i < lines; ++i) {
    // Spaces the strokes 18 apart and centres the group: three sit at -18, 0 and 18, four at -27,
    // -9, 9 and 27.
    const double x = cx - (lines - 1) * 9 + i * 18;
    cairo_new_path(cr);
    cairo_move_to(cr, x + 6, cy - 12);
    cairo_line_to(cr, x - 6, cy + 12);
    style::detailLine(cr, c, style::kThinLineWidth);
  }
}

// Cheek n, drawn for the viewer's left cheek (the caller mirrors it).
void drawCheek(cairo_t* cr, int n, double side) {
  const anatomy::Point c = anatomy::kCheekLeft;
  const double r = anatomy::kBlushRadius;
  static const Rgb tones[] = {hex(0xff8fae), hex(0xff7a8a), hex(0xffa07a), hex(0xf08cd8)};
  // Design repeats after 10 and tone after 4, so n and n + 10 share a design but lie two tones
  // apart.
  const Rgb tone = tones[static_cast<size_t>(n % 4)];
  const Rgb line = hex(0xe0577f, 0.85);
  switch (n % 10) {
    case 0: blushOval(cr, c.x, c.y, r, r * 0.6, tone, 0.55); break;
    case 1:
      blushOval(cr, c.x, c.y, r * 0.9, r * 0.55, tone, 0.5);
      hatch(cr, c.x, c.y, 3, line);
      break;
    case 2:
      cairo_new_path(cr);
      style::ellipse(cr, c.x, c.y, r * 0.62, r * 0.42);
      style::setColor(cr, style::withAlpha(tone, 0.75));
      cairo_fill(cr);
      style::sparkle(cr, c.x - 12, c.y - 6, 5, 0.9);
      break;
    case 3:
      cairo_new_path(cr);
      style::heart(cr, c.x, c.y, r * 0.9);
      style::setColor(cr, style::withAlpha(tone, 0.85));
      cairo_fill(cr);
      break;
    case 4:
      cairo_new_path(cr);
      style::star(cr, c.x, c.y, r * 0.45, r * 0.2);
      style::setColor(cr, hex(0xffd45c));
      cairo_fill_preserve(cr);
      style::setOutline(cr, style::kThinLineWidth * 0.7);
      cairo_stroke(cr);
      // Painted after the star, so the glow tints its lower part as well.
      blushOval(cr, c.x + 8, c.y + 16, r * 0.7, r * 0.35, tone, 0.35);
      break;
    case 5:
      // Cat whiskers.
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        // The lines start 12 apart on the cheek and end 24 apart at the tips, fanning outwards.
        cairo_move_to(cr, c.x + 4, c.y + 6 + i * 12);
        cairo_curve_to(cr, c.x - 16, c.y + 2 + i * 15, c.x - 36, c.y + i * 19, c.x - 56, c.y - 2 + i * 24);
        style::detailLine(cr, style::kOutline, style::kThinLineWidth);
      }
      break;
    case 6:
      blushOval(cr, c.x, c.y, r * 1.15, r * 0.7, tone, 0.6);
      hatch(cr, c.x, c.y, 4, line);
      break;
    case 7:
      // A swirl (a playful "spiral blush").
      cairo_new_path(cr);
      for (double t = 0; t < 4 * M_PI; t += 0.2) {
        // The radius grows from 4 to about 36 over two turns, and the factor 0.75 on y flattens
        // the swirl.
        const double rr = 4 + t * 2.6;
        const double x = c.x + rr * std::cos(t * side), y = c.y + rr * std::sin(t) * 0.75;
        if (t == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
      }
      style::detailLine(cr, line, style::kThinLineWidth);
      break;
    case 8:
      blushOval(cr, c.x, c.y, r * 0.85, r * 0.5, tone, 0.45);
      for (auto [dx, dy] : {std::pair{-14.0, -8.0}, {6.0, -12.0}, {-4.0, 8.0}, {16.0, 6.0}}) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x + dx, c.y + dy, 3.5, 0, 2 * M_PI);
        style::setColor(cr, hex(0xc98064, 0.85));
        cairo_fill(cr);
      }
      break;
    default:
      // Three little circles in a row.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x - 20 + i * 20, c.y + (i == 1 ? -4 : 0), 7, 0, 2 * M_PI);
        style::setColor(cr, style::withAlpha(tone, 0.9));
        cairo_fill(cr);
      }
      break;
  }
}

void drawCheeks(cairo_t* cr, int n) {
  // Has to be tested first, because 20 % 10 is 0 and drawCheek would draw the plain oval.
  if (n == 20) {
    // The default: a soft rosy glow with three little strokes.
    mirrored(cr, [&](double) {
      blushOval(cr, anatomy::kCheekLeft.x, anatomy::kCheekLeft.y, 46, 28, hex(0xff8fae), 0.55);
      hatch(cr, anatomy::kCheekLeft.x, anatomy::kCheekLeft.y, 3, hex(0xf07094, 0.7));
    });
    return;
  }
  mirrored(cr, [&](double side) { drawCheek(cr, n, side); });
  // A few designs add a one-sided detail.
  if (n >= 10 && n % 3 == 0) {
    // A sweat drop on the right.
    cairo_new_path(cr);
    // Drawn after mirrored has finished and in page coordinates, so it appears once. Cheeks 12, 15
    // and 18 get it.
    cairo_move_to(cr, 690, 300);
    cairo_curve_to(cr, 706, 330, 712, 345, 700, 356);
    cairo_curve_to(cr, 690, 364, 676, 356, 678, 342);
    cairo_curve_to(cr, 680, 330, 690, 320, 690, 300);
    cairo_close_path(cr);
    style::fillAndOutline(cr, hex(0xbfe6ff), style::kThinLineWidth);
  } else if (n >= 10 && n % 3 == 1) {
    // A bandage on the right cheek.
    cairo_save(cr);
    // Cheeks 10, 13, 16 and 19 get this one, while 11, 14 and 17 have no extra. Moving the origin
    // to the centre of the bandage lets both rectangles turn around it together.
    cairo_translate(cr, 640, 478);
    cairo_rotate(cr, -0.4);
    cairo_new_path(cr);
    style::roundedRect(cr, -30, -11, 60, 22, 11);
    style::fillAndOutline(cr, hex(0xffe0c4), style::kThinLineWidth * 0.8);
    cairo_new_path(cr);
    style::roundedRect(cr, -10, -8, 20, 16, 4);
    style::setColor(cr, hex(0xfff1e4));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// ---- Mouths ------------------------------------------------------------------------

const Rgb kMouthInside = hex(0xb0435f);
const Rgb kTongue = hex(0xff8aa0);

// An open mouth shape, filled dark with a tongue, outlined.
void openMouth(cairo_t* cr, const style::Shape& shape, bool fang) {
  // The shape is traced four times, for the fill, the clip, the measuring and the outline, because
  // painting and clipping use the path up. It should only add path segments and leave painting to
  // this function.
  cairo_new_path(cr);
  shape(cr);
  style::setColor(cr, kMouthInside);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  double x1, y1, x2, y2;
  shape(cr);
  // Measures the mouth so the tongue fits any shape passed in. The path is then dropped, as it
  // would otherwise be filled along with the tongue.
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  // Centred on the bottom edge and half the mouth high, so its top reaches the middle of the
  // opening and the clip hides its lower half.
  style::ellipse(cr, (x1 + x2) / 2, y2, (x2 - x1) * 0.36, (y2 - y1) * 0.5);
  style::setColor(cr, kTongue);
  cairo_fill(cr);
  cairo_restore(cr);
  if (fang) {
    cairo_new_path(cr);
    // Fixed page coordinates, not taken from the shape, so moving or resizing the mouth leaves the
    // fang behind. Mouth 10 is the one that asks for it.
    cairo_move_to(cr, 478, 503);
    cairo_line_to(cr, 486, 519);
    cairo_line_to(cr, 493, 503);
    style::fillAndOutline(cr, style::kWhite, 3);
  }
  // The outline goes last, on top of the edges of the fill, tongue and fang.
  cairo_new_path(cr);
  shape(cr);
  style::setOutline(cr, style::kThinLineWidth + 2);
  cairo_stroke(cr);
}

// Strokes and uses up the current path, at the same width as the outline of an open mouth.
void mouthLine(cairo_t* cr) {
  style::setOutline(cr, style::kThinLineWidth + 2);
  cairo_stroke(cr);
}

void drawMouth(cairo_t* cr, int n) {
  const double x = anatomy::kMouth.x, y = anatomy::kMouth.y;
  // The line mouths begin with a bare move and rely on this clean path; openMouth starts its own.
  cairo_new_path(cr);
  switch (n) {
    case 0:  // the default: a little cat mouth
      cairo_move_to(cr, x - 26, y - 6);
      cairo_curve_to(cr, x - 22, y + 10, x - 4, y + 10, x, y - 2);
      cairo_curve_to(cr, x + 4, y + 10, x + 22, y + 10, x + 26, y - 6);
      mouthLine(cr);
      break;
    case 1:  // soft smile
      cairo_move_to(cr, x - 24, y - 4);
      cairo_curve_to(cr, x - 12, y + 12, x + 12, y + 12, x + 24, y - 4);
      mouthLine(cr);
      break;
    case 2:  // open happy
      openMouth(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 30, y - 8);
        cairo_curve_to(c, x - 24, y + 34, x + 24, y + 34, x + 30, y - 8);
        cairo_curve_to(c, x + 10, y - 2, x - 10, y - 2, x - 30, y - 8);
        cairo_close_path(c);
      }, false);
      break;
    case 3:  // cat mouth with a fang
      cairo_move_to(cr, x - 26, y - 6);
      cairo_curve_to(cr, x - 22, y + 10, x - 4, y + 10, x, y - 2);
      cairo_curve_to(cr, x + 4, y + 10, x + 22, y + 10, x + 26, y - 6);
      mouthLine(cr);
      cairo_new_path(cr);
      // Comes after the lip line, so the white fang covers it.
      cairo_move_to(cr, x - 20, y + 4);
      cairo_line_to(cr, x - 14, y + 18);
      cairo_line_to(cr, x - 8, y + 6);
      style::fillAndOutline(cr, style::kWhite, 3);
      break;
    case 4:  // small "o"
      openMouth(cr, [&](cairo_t* c) { style::ellipse(c, x, y + 6, 13, 16); }, false);
      break;
    case 5:  // tongue out, a playful "bleh"
      cairo_move_to(cr, x - 24, y);
      cairo_curve_to(cr, x - 10, y + 6, x + 10, y + 6, x + 24, y);
      mouthLine(cr);
      cairo_new_path(cr);
      // Both ends start just under the lip line and to the right of the middle, so the tongue
      // hangs off centre.
      cairo_move_to(cr, x - 2, y + 3);
      cairo_curve_to(cr, x - 2, y + 30, x + 22, y + 30, x + 20, y + 2);
      style::fillAndOutline(cr, kTongue, style::kThinLineWidth + 1);
      break;
    case 6:  // pout
      cairo_move_to(cr, x - 14, y + 8);
      cairo_curve_to(cr, x - 6, y - 4, x + 6, y - 4, x + 14, y + 8);
      mouthLine(cr);
      break;
    case 7:  // big grin with teeth
      openMouth(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 36, y - 10);
        cairo_curve_to(c, x - 28, y + 38, x + 28, y + 38, x + 36, y - 10);
        cairo_close_path(c);
      }, false);
      cairo_new_path(cr);
      // Painted over the finished mouth, 4 units in from either corner, so the teeth hide the
      // upper part of the inside.
      cairo_move_to(cr, x - 32, y - 8);
      cairo_line_to(cr, x + 32, y - 8);
      cairo_curve_to(cr, x + 28, y + 4, x - 28, y + 4, x - 32, y - 8);
      style::fillAndOutline(cr, style::kWhite, 3);
      break;
    case 8:  // wobbly worried line
      cairo_move_to(cr, x - 28, y + 4);
      for (int i = 0; i < 4; ++i) {
        // Each pass draws a bump 14 units wide that begins where the last one ended: the first
        // spans x - 28 to x - 14 and the fourth ends at x + 28.
        cairo_curve_to(cr, x - 28 + i * 14 + 4, y - 6, x - 28 + i * 14 + 10, y - 6, x - 14 + i * 14, y + 4);
      }
      mouthLine(cr);
      break;
    case 9:  // kiss
      cairo_move_to(cr, x - 4, y - 14);
      cairo_curve_to(cr, x + 14, y - 16, x + 14, y - 2, x + 2, y);
      cairo_curve_to(cr, x + 16, y + 2, x + 16, y + 18, x - 4, y + 16);
      mouthLine(cr);
      cairo_new_path(cr);
      style::heart(cr, x + 40, y - 24, 20);
      style::setColor(cr, hex(0xff6f9e));
      cairo_fill(cr);
      break;
    case 10:  // triangle "D" laugh
      openMouth(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 28, y - 6);
        cairo_line_to(c, x + 28, y - 6);
        cairo_curve_to(c, x + 24, y + 30, x - 24, y + 30, x - 28, y - 6);
        cairo_close_path(c);
      }, true);
      break;
    case 11:  // flat "-"
      cairo_move_to(cr, x - 18, y + 2);
      cairo_line_to(cr, x + 18, y + 2);
      mouthLine(cr);
      break;
    case 12:  // small frown
      cairo_move_to(cr, x - 20, y + 10);
      cairo_curve_to(cr, x - 10, y - 4, x + 10, y - 4, x + 20, y + 10);
      mouthLine(cr);
      break;
    case 13:  // "w" mouth, open
      openMouth(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 28, y - 6);
        cairo_curve_to(c, x - 24, y + 8, x - 6, y + 8, x, y - 2);
        cairo_curve_to(c, x + 6, y + 8, x + 24, y + 8, x + 28, y - 6);
        // The lower lip runs back to the starting corner, closing the area beneath the two upper
        // curves.
        cairo_curve_to(c, x + 22, y + 30, x - 22, y + 30, x - 28, y - 6);
        cairo_close_path(c);
      }, false);
      break;
    case 14:  // lipstick smile
      cairo_move_to(cr, x - 26, y - 2);
      cairo_curve_to(cr, x - 14, y - 12, x - 4, y - 8, x, y - 4);
      cairo_curve_to(cr, x + 4, y - 8, x + 14, y - 12, x + 26, y - 2);
      cairo_curve_to(cr, x + 14, y + 18, x - 14, y + 18, x - 26, y - 2);
      cairo_close_path(cr);
      style::fillAndOutline(cr, hex(0xe8507a), style::kThinLineWidth);
      cairo_new_path(cr);
      style::ellipse(cr, x - 8, y + 6, 7, 3);
      style::setColor(cr, hex(0xffffff, 0.6));
      cairo_fill(cr);
      break;
    case 15:  // surprised wide open
      openMouth(cr, [&](cairo_t* c) { style::ellipse(c, x, y + 8, 20, 24); }, false);
      break;
    case 16:  // smirk
      cairo_move_to(cr, x - 22, y + 4);
      cairo_curve_to(cr, x - 6, y + 10, x + 14, y + 6, x + 26, y - 10);
      mouthLine(cr);
      break;
    default:  // vampire smile with two fangs
      cairo_move_to(cr, x - 28, y - 4);
      cairo_curve_to(cr, x - 14, y + 12, x + 14, y + 12, x + 28, y - 4);
      mouthLine(cr);
      // One set of offsets serves both fangs, with s flipping them around the middle of the mouth.
      for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + s * 20, y + 2);
        cairo_line_to(cr, x + s * 15, y + 18);
        cairo_line_to(cr, x + s * 10, y + 5);
        style::fillAndOutline(cr, style::kWhite, 3);
      }
      break;
  }
}

}  // namespace

ARTGEN_FAMILY(character_face) {
  // The count must cover the two fixed looks, 86 and 87, at the end of freeEye. The flag is false
  // here and true for the catalogue eyes below, which share the name.
  addItems(registry, {"ojos", false, 88,
                      [](const std::string& name, int n) { return makeEyes(name, freeEye(n)); },
                      anatomy::kEyesRegion});
  addItems(registry, {"ojos", true, 20,
                      [](const std::string& name, int n) { return makeEyes(name, catalogueEye(n)); },
                      anatomy::kEyesRegion});
  addItems(registry, {"cejas", false, static_cast<int>(std::size(kBrows)), singleFaceLayer([](cairo_t* cr, int n) {
                        // Refers straight into the table, with no bounds check, so n must stay
                        // below the count given above.
                        const BrowDesign& d = kBrows[static_cast<size_t>(n)];
                        // Ignores the side because the two brows are plain mirror images.
                        mirrored(cr, [&](double) { drawBrow(cr, d); });
                      }),
                      Region{300, 230, 400, 160}});
  // 21 takes in the separately handled default, number 20.
  addItems(registry, {"cachetes", false, 21, singleFaceLayer(drawCheeks), Region{280, 280, 440, 280}});
  // Mouth 17 has no case of its own and is drawn by the default branch; raising the count without
  // adding cases would repeat the vampire smile.
  addItems(registry, {"boca", false, 18, singleFaceLayer(drawMouth), anatomy::kMouthRegion});
}

}  // namespace artgen::character

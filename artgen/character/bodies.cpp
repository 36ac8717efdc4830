// Bodies ("cuerpo"), the shared hands and the empty picture.
// Bodies are drawn in one light skin so the colour panel can tint them to any
// skin tone (the hands are tinted with the body); they differ in build and in
// cute markings, and some carry a cat tail as their second picture.

#include <cmath>

#include "character/anatomy.h"
#include "character/body.h"
#include "character/items.h"
#include "character/paint.h"
#include "core/random.h"

namespace artgen::character {
namespace {

using style::Rgb;
using style::hex;

// drawMarking paints the marking straight after the body, in the same picture. Freckles,
// RosyJoints, StarCheeks and PawFeet are drawn for the left half and mirrored; HeartShoulder,
// Bandaids and MoonForehead are placed singly; Sparkles mixes both.
enum class Marking { None, Freckles, RosyJoints, StarCheeks, HeartShoulder, Bandaids, PawFeet,
                     MoonForehead, Sparkles };
// None also sets the number of pictures: makeBody returns one for it and two for any other value.
// A new tail needs its own case in furOf, or it comes out plain white.
enum class Tail { None, Cream, Ginger, Black, GreyTabby, Calico, Lavender, Midnight, Twin, Heart, Cocoa };

struct BodyDesign {
  BodyShape shape;
  Marking marking;
  Tail tail;
};

// Item n of "cuerpo". Item 0 is the plain default body (one picture).
const std::vector<BodyDesign>& designs() {
  // Built once, on the first call. The position in the list is the item number, so a row put in
  // the middle moves the later designs to new numbers. The inner braces are softness and petite,
  // so {0, 0.5} is a slim build with limbs thinned by half the full amount.
  static const std::vector<BodyDesign> all = {
      {{0, 0}, Marking::None, Tail::None},
      {{0, 0}, Marking::None, Tail::Cream},
      {{0, 0}, Marking::Freckles, Tail::None},
      {{0, 0}, Marking::Freckles, Tail::Ginger},
      {{0, 0}, Marking::RosyJoints, Tail::None},
      {{1, 0}, Marking::None, Tail::None},
      {{1, 0}, Marking::RosyJoints, Tail::Black},
      {{0, 0}, Marking::StarCheeks, Tail::None},
      {{0, 0}, Marking::HeartShoulder, Tail::GreyTabby},
      {{0, 0.5}, Marking::Bandaids, Tail::None},
      {{0.5, 0}, Marking::PawFeet, Tail::Calico},
      {{0, 1}, Marking::None, Tail::None},
      {{0, 1}, Marking::Sparkles, Tail::Lavender},
      {{0.6, 0}, Marking::Freckles, Tail::None},
      {{0, 0.4}, Marking::MoonForehead, Tail::Midnight},
      {{0.3, 0}, Marking::StarCheeks, Tail::Twin},
      {{0, 0.6}, Marking::RosyJoints, Tail::Heart},
      {{0.8, 0}, Marking::PawFeet, Tail::Cocoa},
  };
  return all;
}

// `tip` has two jobs: it colours the tail's end on plain and striped fur, but on patched fur it is
// the second patch colour and the end takes `base`.
struct Fur {
  Rgb base, stripe, tip;
  bool striped, patched;
};
Fur furOf(Tail tail) {
  switch (tail) {
    case Tail::Cream: return {hex(0xfff4e6), hex(0xf2dcc0), hex(0xffffff), false, false};
    case Tail::Ginger: return {hex(0xffb36b), hex(0xe98a3e), hex(0xfff1de), true, false};
    case Tail::Black: return {hex(0x4a4055), hex(0x332b3d), hex(0x6d6180), false, false};
    case Tail::GreyTabby: return {hex(0xb9b4c4), hex(0x857e96), hex(0xeeeaf3), true, false};
    case Tail::Calico: return {hex(0xfffaf2), hex(0xf0a05a), hex(0x4e4456), false, true};
    case Tail::Lavender: return {hex(0xd9c6f5), hex(0xb9a0e8), hex(0xffffff), false, false};
    case Tail::Midnight: return {hex(0x3d3a66), hex(0x2b2850), hex(0x8f86d6), false, false};
    case Tail::Twin: return {hex(0xfdfbff), hex(0xd8ccf0), hex(0xc9b6ee), false, false};
    case Tail::Heart: return {hex(0xffc2da), hex(0xff9ec4), hex(0xffe6f0), false, false};
    case Tail::Cocoa: return {hex(0x9a7062), hex(0x7a5448), hex(0xe8d2c4), true, false};
    case Tail::None: break;
  }
  return {hex(0xffffff), hex(0xffffff), hex(0xffffff), false, false};
}

// The tail comes out behind the right hip and curls up beside the body.
void tailPath(cairo_t* cr) {
  // Runs up the edge nearest the body, round the tip and back down the outer edge to the hip. It
  // adds to the current path without clearing it, so callers start a new path first.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 575, 905);
  cairo_curve_to(cr, 660, 935, 700, 900, 706, 820);
  cairo_curve_to(cr, 710, 760, 690, 720, 712, 690);
  cairo_curve_to(cr, 730, 665, 770, 672, 768, 705);
  cairo_curve_to(cr, 766, 730, 742, 745, 744, 800);
  cairo_curve_to(cr, 748, 880, 712, 960, 640, 968);
  cairo_curve_to(cr, 610, 972, 585, 955, 575, 940);
  cairo_close_path(cr);
}

// Works in layers: base colour, stripes or patches, tip, shade, outline, then the ornament. The
// outline comes late so the markings can't cover it, and the ornaments later still so they sit
// over it.
void drawTail(cairo_t* cr, Tail tail) {
  const Fur fur = furOf(tail);
  const style::Shape shape = tailPath;
  cairo_new_path(cr);
  tailPath(cr);
  style::setColor(cr, fur.base);
  cairo_fill(cr);
  if (fur.striped) {
    cairo_save(cr);
    cairo_new_path(cr);
    tailPath(cr);
    cairo_clip(cr);
    style::setColor(cr, fur.stripe);
    for (double t : {0.0, 1.0, 2.0, 3.0}) {
      // The bands are 62 apart, at y 930, 868, 806 and 744, and each rises 50 from left to right.
      // They run wider than the tail, from x 640 to 790, and the clip trims them.
      const double y = 930 - t * 62;
      cairo_new_path(cr);
      cairo_move_to(cr, 640, y + 30);
      cairo_curve_to(cr, 690, y + 10, 730, y, 790, y - 20);
      cairo_set_line_width(cr, 18);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  if (fur.patched) {
    cairo_save(cr);
    cairo_new_path(cr);
    tailPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    style::ellipse(cr, 700, 900, 50, 40);
    style::setColor(cr, fur.stripe);
    cairo_fill(cr);
    cairo_new_path(cr);
    style::ellipse(cr, 745, 760, 30, 45);
    style::setColor(cr, fur.tip);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // A lighter tip.
  cairo_save(cr);
  cairo_new_path(cr);
  tailPath(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  style::ellipse(cr, 742, 690, 36, 28);
  style::setColor(cr, fur.patched ? fur.base : fur.tip);
  cairo_fill(cr);
  cairo_restore(cr);
  style::celShade(cr, shape, style::darker(fur.base, 0.15), -12, -8);
  style::highlight(cr, shape, 712, 780, 14, 60, 0.4);
  cairo_new_path(cr);
  tailPath(cr);
  style::setOutline(cr);
  cairo_stroke(cr);
  if (tail == Tail::Lavender) style::bow(cr, 712, 830, 70, hex(0xff9ecf));
  if (tail == Tail::Heart) {
    cairo_new_path(cr);
    style::heart(cr, 744, 676, 58);
    style::fillAndOutline(cr, hex(0xff6f9e));
    style::sparkle(cr, 732, 668, 6);
  }
  if (tail == Tail::Midnight) {
    // A little moon charm on a ribbon.
    cairo_new_path(cr);
    cairo_arc(cr, 712, 840, 16, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 720, 834, 13, 0, 2 * M_PI);
    // With even-odd, the overlap of the two circles counts twice and stays open, which leaves the
    // crescent. The rule is set back afterwards because it would stay in force for later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    style::fillAndOutline(cr, hex(0xffe17a), style::kThinLineWidth);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
}

void drawMarking(cairo_t* cr, Marking marking, const std::string& name) {
  // Seeded from the item's name, so the scatter belongs to the item. Sparkles is the one marking
  // that draws from it.
  Rng rng(name);
  switch (marking) {
    case Marking::None: break;
    case Marking::Freckles:
      mirrored(cr, [&](double) {
        cairo_new_path(cr);
        for (auto [x, y] : {std::pair{352.0, 462.0}, {372.0, 452.0}, {364.0, 478.0}, {390.0, 468.0},
                            {340.0, 480.0}}) {
          // Without a new sub-path cairo_arc would draw a line from the last dot to this one, and
          // the fill would take in the slivers between them.
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 4.5, 0, 2 * M_PI);
        }
        style::setColor(cr, hex(0xd99a7a, 0.8));
        cairo_fill(cr);
      });
      break;
    case Marking::RosyJoints:
      mirrored(cr, [&](double) {
        for (auto [x, y] : {std::pair{455.0, 1122.0}, {362.0, 770.0}}) {
          cairo_new_path(cr);
          style::ellipse(cr, x, y, 22, 12);
          style::setColor(cr, hex(0xff9eb5, 0.45));
          cairo_fill(cr);
        }
      });
      break;
    case Marking::StarCheeks:
      mirrored(cr, [&](double) {
        cairo_new_path(cr);
        style::star(cr, 330, 470, 14, 6);
        style::setColor(cr, hex(0xffc94d));
        cairo_fill_preserve(cr);
        style::setOutline(cr, style::kThinLineWidth * 0.7);
        cairo_stroke(cr);
      });
      break;
    case Marking::HeartShoulder:
      cairo_new_path(cr);
      style::heart(cr, 372, 680, 26);
      style::setColor(cr, hex(0xff6f9e, 0.9));
      cairo_fill_preserve(cr);
      style::setOutline(cr, style::kThinLineWidth * 0.7);
      cairo_stroke(cr);
      break;
    case Marking::Bandaids: {
      // Draws about its own centre: the translate comes before the rotate, so the plaster turns in
      // place and not about the corner of the art box. The radius of 9 is half the height of 18,
      // which makes the ends round.
      const auto bandaid = [&](double x, double y, double angle) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_new_path(cr);
        style::roundedRect(cr, -26, -9, 52, 18, 9);
        style::fillAndOutline(cr, hex(0xffd9b8), style::kThinLineWidth * 0.8);
        cairo_new_path(cr);
        style::roundedRect(cr, -9, -7, 18, 14, 3);
        style::setColor(cr, hex(0xffeedd));
        cairo_fill(cr);
        cairo_restore(cr);
      };
      bandaid(545, 1120, 0.4);
      bandaid(640, 470, -0.3);
      break;
    }
    case Marking::PawFeet:
      mirrored(cr, [&](double) {
        cairo_new_path(cr);
        style::ellipse(cr, 450, 1384, 12, 8);
        for (double dx : {-16.0, 0.0, 16.0}) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, 450 + dx, 1368 - (dx == 0 ? 4 : 0), 5.5, 0, 2 * M_PI);
        }
        style::setColor(cr, hex(0xff9eb5));
        cairo_fill(cr);
      });
      break;
    case Marking::MoonForehead:
      cairo_new_path(cr);
      cairo_arc(cr, 500, 250, 16, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 508, 244, 13, 0, 2 * M_PI);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      style::setColor(cr, hex(0xb59cf0));
      cairo_fill(cr);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      break;
    case Marking::Sparkles:
      for (int i = 0; i < 7; ++i) {
        const double x = rng.range(300, 700), y = rng.range(620, 1250);
        // Seven places are tried and those off the body are skipped, such as x 620, which is 120
        // from the centre. A place takes two numbers from the generator and a kept one takes a
        // third for its size, so changing the order of the draws changes the whole pattern.
        const bool onBody = std::fabs(x - 500) < 90 || (y > 900 && std::fabs(std::fabs(x - 500) - 45) < 30);
        if (!onBody) continue;
        style::twinkle(cr, x, y, rng.range(8, 13), hex(0xffffff, 0.9));
      }
      mirrored(cr, [&](double) { style::twinkle(cr, 335, 455, 12, hex(0xffffff, 0.95)); });
      break;
  }
}

std::vector<Picture> makeBody(const std::string& name, int n) {
  const BodyDesign& design = designs()[static_cast<size_t>(n)];
  const auto body = [&](cairo_t* cr) {
    drawBody(cr, design.shape, style::kSkin);
    drawMarking(cr, design.marking, name);
  };
  if (design.tail == Tail::None) return {renderLayer(name, body)};
  return {renderLayer(name + "_0", body),
          renderLayer(name + "_1", [&](cairo_t* cr) {
            // The tail is shown over the body: leave out where the body and the
            // right arm are, so it seems to come from behind the hip.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            // Under even-odd, a point inside both the full box and the body outline counts twice
            // and is shut out, so the clip is everything but the body. The shape must be the one
            // used in the body picture, or the edges would not meet.
            cairo_rectangle(cr, 0, 0, kArtBoxWidth, kArtBoxHeight);
            torsoAndLegsPath(cr, design.shape);
            cairo_clip(cr);
            // The arm needs a clip of its own. In one path with the torso, a spot where the two
            // overlap would lie inside three outlines, an odd count, and the tail would show
            // there. Two clips one after the other intersect instead.
            cairo_rectangle(cr, 0, 0, kArtBoxWidth, kArtBoxHeight);
            armPath(cr, 1, design.shape);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_new_path(cr);
            if (design.tail == Tail::Twin) {
              // A second tail, swung a little further out behind the first.
              cairo_save(cr);
              cairo_translate(cr, 575, 920);
              // Turns about (575, 920), close to the tail's root, by 0.42 radians or some 24
              // degrees clockwise. The clip set above does not turn with it. Drawn first, so the
              // upright tail covers it.
              cairo_rotate(cr, 0.42);
              cairo_translate(cr, -575, -920);
              drawTail(cr, design.tail);
              cairo_restore(cr);
            }
            drawTail(cr, design.tail);
          })};
}

}  // namespace

ARTGEN_FAMILY(character_bodies) {
  // The count comes from the table, so a new row in designs() is registered without a change here.
  addItems(registry, {"cuerpo", false, static_cast<int>(designs().size()), makeBody,
                      anatomy::kFullBodyRegion});
  registry.add("Sprites/manos/ManosSimples", [] {
    return std::vector{renderLayer("ManosSimples", [](cairo_t* cr) {
      for (double side : {-1.0, 1.0}) drawHand(cr, side, style::kSkin);
    })};
  });
  registry.add("Sprites/manos/ManosMedias", [] {
    return std::vector{renderLayer("ManosMedias", [](cairo_t* cr) {
      for (double side : {-1.0, 1.0}) drawHand(cr, side, style::kSkin, 0.55);
    })};
  });
  registry.add("Sprites/mascara", [] { return std::vector{renderLayer("mascara", nullptr)}; });
}

}  // namespace artgen::character
